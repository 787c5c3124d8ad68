/*
 * Shows how far a skin has come through its tiers. The number of tiers left after the current one
 * decides which steps and which links between them are visible, and the dots show the levels
 * gained within the current tier.
 */
#include "screens/widgets/ui_level_slider.h"

#include "battle/data/unit_tier_data.h"
#include "meta/skins/barracks_manager.h"
#include "meta/skins/skin_progression.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace Vostrel {
namespace {

// The remainder drops the completed tiers: with 5 levels per tier, level 12 gives 2 and level 10
// gives 0. The divisor must not be zero.
int LevelsIntoTier(const SkinProgression& skin) {
    const Ref<BarracksManager> barracks = BarracksManager::Instance();
    return barracks->GetSkinLevel(skin.unitType, skin.skinType) % barracks->currentBarracksProfile->skinLevelPerTier;
}

// Sets the dark dots as well as the lit ones, so a second Init leaves none over from the first.
void FillDots(const std::vector<Ref<Object>>& dots, int count) {
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->SetActive(i < count);
}

}  // namespace

void UILevelSliderStep::Describe(Fields& f) {
    f("levelText", levelText);
    f("maxTierText", maxTierText);
    f("tierIconImage", tierIconImage);
}

void UILevelSliderStep::Init(Ref<UnitTierData> tierData) {
    SetLevel(tierData->UITier());
    SetTierIcon(tierData->icon);
}

void UILevelSliderStep::SetLevel(int level) { levelText->text = std::to_string(level); }

void UILevelSliderStep::SetMaxTier(bool isMax) { maxTierText->SetActive(isMax); }

void UILevelSliderStep::SetTierIcon(Ref<Sprite> sprite) { tierIconImage->sprite = sprite; }

void UILevelSlider::Describe(Fields& f) {
    f("currentStep", currentStep);
    f("nextStep", nextStep);
    f("lastStep", lastStep);
    f("slider1", slider1);
    f("slider2", slider2);
    f("bigSlider", bigSlider);
    f("slider1FilledImgs", slider1FilledImgs);
    f("slider2FilledImgs", slider2FilledImgs);
}

void UILevelSlider::Init(Ref<UnitTierData> tierData) {
    const SkinProgression& skin = *tierData->skinProgression;
    // Tiers count from 0: with 5 tiers, tier 1 leaves 3.
    const int tiersLeft = skin.TierCount() - 1 - tierData->tier;

    currentStep->Owner().SetActive(true);
    currentStep->Init(tierData);
    currentStep->SetMaxTier(tiersLeft == 0);
    lastStep->Owner().SetActive(tiersLeft >= 1);
    lastStep->Init(skin.LastTierData());
    nextStep->Owner().SetActive(tiersLeft >= 2);
    // With one tier left, the last step already stands for the tier that follows.
    if (tiersLeft >= 2) nextStep->Init(skin.unitTierDatas.at(tierData->tier + 1));

    slider1->SetActive(tiersLeft >= 2);
    slider2->SetActive(tiersLeft == 1 || tiersLeft == 2);
    bigSlider->SetActive(tiersLeft >= 3);
    FillDots(slider1FilledImgs, LevelsIntoTier(skin));
    // With two tiers left these dots lie beyond the next tier, which is not reached yet, so they
    // stay dark.
    FillDots(slider2FilledImgs, tiersLeft == 1 ? LevelsIntoTier(skin) : 0);
}

}  // namespace Vostrel
