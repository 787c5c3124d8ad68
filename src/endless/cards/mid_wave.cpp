/*
 * Deals the cards between two waves and carries out the one the player takes. Enabling the screen
 * fills choosenBonus with one entry per button, in button order, so the index of a click finds its
 * deal. OnClickUpgrade empties the list, gives out the bonus, and notifies EndlessGameManager
 * through the outro's callback. The upgrade card is the other way onward: it takes coins for a
 * level-up, waits for the tier popup to close, and then calls the upgrade screen's OnClickUpgrade.
 */
#include "endless/cards/mid_wave.h"

#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_helper.h"
#include "battle/units/unit.h"
#include "endless/cards/run_bonuses.h"
#include "endless/run/endless_managers.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_utils.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/random.h"
#include "platform/ui_motion.h"
#include "screens/results/rv_button.h"

namespace Vostrel {

std::string SCR_EndlessUpgrade::GetLevelText() const {
    return "WAVE " + std::to_string(EndlessMode::EndlessGameManager::EndlessInstance->GetCurrentWave());
}

namespace EndlessMode {

void BonusFrameButton::Describe(Fields& f) {
    UIButton::Describe(f);
    f("bonusImage", bonusImage);
    f("bonusTitle", bonusTitle);
    f("bonusText", bonusText);
    f("targetType", targetType);
    f("faces", faces);
}

void BonusFrameButton::InitBonusFrames(Ref<Sprite> sprite, const std::string& title, const std::string& text,
                                       UnitType type) {
    SetTargetBonusSprite(sprite);
    SetTargetBonusTitle(title);
    SetTargetBonusText(text);
    SetTargeTypeText(type);
    // Switches every face on or off, so a card dealt again does not keep the face of its former
    // kind. A kind without an entry shows none.
    for (const auto& [kind, face] : faces) face->SetActive(kind == type);
}

void BonusFrameButton::SetTargeTypeText(UnitType type) {
    const std::string_view name = type == UnitType::All    ? "All Units"
                                  : type == UnitType::None ? "Global"
                                                           : NameOf(type);
    // A kind without a name leaves the label as it was.
    if (!name.empty()) targetType->text = name;
}

void BonusFrameButton::SetTargetBonusSprite(Ref<Sprite> sprite) { bonusImage->sprite = sprite; }

void BonusFrameButton::SetTargetBonusTitle(const std::string& title) { bonusTitle->text = title; }

void BonusFrameButton::SetTargetBonusText(const std::string& text) { bonusText->text = text; }

void SCR_EndlessMidWave::Describe(Fields& f) {
    Screen_Upgrade::Describe(f);
    f("upgradeButton", upgradeButton).NotEmpty();
    // The lists must not be empty, because GetBonusFromType picks from them without a check.
    f("bonusListMelee", bonusListMelee).NotEmpty();
    f("bonusListRange", bonusListRange).NotEmpty();
    f("bonusListBarrier", bonusListBarrier).NotEmpty();
    f("bonusListGlobal", bonusListGlobal).NotEmpty();
    f("history", history);
    f("drawer", drawer);
}

void SCR_EndlessMidWave::Created() {
    Screen_Upgrade::Created();
    for (int i = 0; i < std::ssize(upgradeButton); ++i)
        upgradeButton[i]->OnClick.Add(this, [this, i] { OnClickUpgrade(i); });
}

// Deals anew each time the screen is enabled, so cards left from an earlier visit are replaced.
void SCR_EndlessMidWave::Enabled() {
    Screen_Upgrade::Enabled();
    CreateBonusFrames();
    UpdateGemText(SaveManager::currentSave().Gems());
    UpdateTicketText(SaveManager::currentSave().Tickets());
}

void SCR_EndlessMidWave::CreateBonusFrames() {
    choosenBonus.clear();
    for (const Ref<BonusFrameButton>& card : upgradeButton) {
        // Each card draws its kind first and then a bonus of that kind, independently of the
        // others, so two cards may be alike. The list of kinds must hold only those
        // GetBonusFromType knows, since a null bonus would be dereferenced below.
        const UnitType type = Random().Pick(UnitHelper::UnitTypesWithNone);
        const Ref<Bonus> bonus = GetBonusFromType(type);
        choosenBonus.push_back({bonus, type});
        card->InitBonusFrames(bonus->sprite, bonus->title, bonus->description, type);
    }
}

Ref<Bonus> SCR_EndlessMidWave::GetBonusFromType(UnitType type) const {
    if (type == UnitType::None || type == UnitType::All) return Random().Pick(bonusListGlobal);
    if (type == UnitType::Range) return Random().Pick(bonusListRange);
    if (type == UnitType::Melee) return Random().Pick(bonusListMelee);
    return type == UnitType::Barrier ? Random().Pick(bonusListBarrier) : nullptr;
}

void SCR_EndlessMidWave::OnClickUpgrade(int index) {
    // An empty deal means a card was already taken, so a second click, on the same card or
    // another, gives nothing.
    if (choosenBonus.empty() || introOutroAnimator->IsClosing()) return;
    // Copies the entry, so the bonus and its kind outlive the clear on the next line.
    const auto [bonus, type] = choosenBonus.at(index);
    choosenBonus.clear();
    history->AddBonusToHistory(bonus);
    if (type == UnitType::None) {
        bonus->ApplyBonus();
    } else {
        // A unit card needs both steps: the drawer keeps it for allies yet to be drawn, and the
        // loop gives it to those already there. With a melee card, the melee allies present get it
        // now and later ones get it in PostSpawn.
        drawer->AddBonus(bonus.As<UnitBonus>(), type);
        for (const Ref<Unit>& ally : Unit::GetUnitsOfType(type, UnitOwner::Ally))
            ally->GrantForThisLife(bonus.As<UnitBonus>());
    }
    LevelManager::Instance()->NotifyPlay();  // as Skip does: a popup over the card's outro holds the wave to come
    introOutroAnimator->PlayOutro([] { EndlessGameManager::EndlessInstance->Notify_HaveUpgrade(); });
}

void EndlessUpragreUIButton::Describe(Fields& f) {
    UIUpgradeButton::Describe(f);
    f("costText", costText);
    f("tooDearColor", tooDearColor);
    f("tierUpPopup", tierUpPopup);
}

void EndlessUpragreUIButton::SetOwner(Ref<UIUnitUpgradePanel> panel) {
    UIUpgradeButton::SetOwner(panel);
    // The base's handlers would be gone for good after the first level-up, when the panel disables its buttons.
    DisableButton();
    upgradeButton->OnClick.Add(this, &EndlessUpragreUIButton::UpgradeAndPlay);
}

// The button stays enabled even when the price is too high, so that the click reaches
// UpgradeAndPlay and can be refused there. Only the colour of the cost tells the two cases apart.
void EndlessUpragreUIButton::UpdateButton(bool) {
    upgradeButton->Enable(true);
    arrowsUp->SetActive(true);
    rvButton->Owner().SetActive(false);
    costText->text = UIUtils::KiloFormat(Price());
    costText->color = IsAffordable() ? Color() : tooDearColor;
}

double EndlessUpragreUIButton::Price() const { return UnitDataBase::Instance()->GetLevelUpPrice(unitType); }

// Coins equal to the price are enough: 100 coins pay a price of 100.
bool EndlessUpragreUIButton::IsAffordable() const { return Price() <= SaveManager::currentSave().Coins(); }

void EndlessUpragreUIButton::UpgradeAndPlay() {
    // Tested again on the click, because the coins may have changed since UpdateButton coloured
    // the cost.
    if (IsAffordable()) {
        UpgradeButton_OnClick();
        StartRoutine(PlayAfterTierUp());
    } else {
        SoundGroups::Play("Refuse");
        UIUtils::BumpText(costText->Owner(), 0.5f, 0.25f, 1);
    }
}

// If no popup is open the loop ends at its first test, and play goes on without a wait.
Routine EndlessUpragreUIButton::PlayAfterTierUp() {
    while (tierUpPopup->IsActive()) co_await NextFrame();
    UIManager::Instance()->Screens().upgradeScreen->OnClickUpgrade();
}

}  // namespace EndlessMode

}  // namespace Vostrel
