/*
 * Runs the bar of unit cards. Loading indexes the configured toggles by unit type, and starting
 * fills each card with price and icon, wires its toggle and may select a first unit. A toggle
 * change leads to the private SelectUnit, which records the selection, raises UnitSelect and
 * redraws the cards through ShowCard. Skin changes send a single card through SetUnitData again.
 */
#include "screens/hud/ui_unit_shop_reforged.h"

#include <stdexcept>

#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_tier_data.h"
#include "kit/haptics/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_utils.h"
#include "level/flow/level_manager.h"
#include "meta/skins/barracks_manager.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace Vostrel {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float BUMP = 0.1f, BUMP_SECONDS = 0.1f;

}  // namespace

void UnitShopToggle::Describe(Fields& f) {
    f("toggle", toggle);
    f("unitIcon", unitIcon);
    f("costText", costText);
}

void ToggleData::Describe(Fields& f) {
    f("unitType", unitType);
    f("unitShopToggle", unitShopToggle).Optional();
}

void UIUnitShopReforged::Describe(Fields& f) {
    f("toggles", toggles);
    f("readyButton", readyButton).Optional();
    f("selectedSpriteState", selectedSpriteState);
    f("disabledSpriteState", disabledSpriteState);
    f("autoStart", autoStart);
}

void UIUnitShopReforged::Expose(Methods& m) {
    m("Hide", this, &UIUnitShopReforged::Hide);
    m("UnHide", this, &UIUnitShopReforged::UnHide);
}

void UIUnitShopReforged::Loaded() {
    for (const ToggleData& data : toggles) {
        if (!toogleNameTable.emplace(data.unitType, data).second)
            throw std::runtime_error("a unit type has two toggles");
    }
}

// Init comes first because it wires the cards; Ready then tells the listeners of OnReady. With
// autoStart the button is hidden and Ready runs at once.
void UIUnitShopReforged::Started() {
    Init();
    if (readyButton) {
        if (autoStart) readyButton->Owner().SetActive(false);
        readyButton->onClick.Add(this, &UIUnitShopReforged::Ready);
    }
    if (autoStart) Ready();
    UpdateUI();
}

void UIUnitShopReforged::Init() {
    // Each type in the progression table needs an entry in toggles, since SetUnitData looks it up
    // with at(), which throws when there is none. An entry without a card is skipped.
    for (const auto& [type, profile] : UnitDataBase::Instance()->DefaultProgressionProfileTable()) SetUnitData(type);
    // Works only after the loop above, which attaches the listener that turns a checked toggle
    // into a selection. The barrier must have a card, as SelectUnit does not test for one.
    if (SavedLevel() != 1) SelectUnit(UnitType::Barrier);
    BarracksManager::Instance()->OnSkinTierChange.Add(this, &UIUnitShopReforged::OnSkinTierChange);
    BarracksManager::Instance()->OnSkinSelection.Add(this, &UIUnitShopReforged::OnSkinSelection);
}

void UIUnitShopReforged::SetUnitData(UnitType type) {
    const Ref<UnitShopToggle> card = toogleNameTable.at(type).unitShopToggle;
    if (!card) return;
    card->show = true;
    card->cost = UnitDataBase::Instance()->GetInGamePrice(type);
    card->costText->text = std::to_string(card->cost);
    card->unitIcon->sprite = BarracksManager::Instance()->GetCurrentUnitTierData(type)->icon;
    ShowCard(type, *card);
    // SetUnitData runs again at every skin change. Without the clearing, listeners would pile up
    // and one tap would raise UnitSelect several times.
    card->toggle->onValueChanged.Clear();
    card->toggle->onValueChanged.Add(this,
                                     [this, type](bool selected) { SelectUnit(selected, toogleNameTable.at(type)); });
}

void UIUnitShopReforged::SelectUnit(UnitType type) {
    const Ref<Toggle> toggle = toogleNameTable.at(type).unitShopToggle->toggle;
    // Unchecking first makes the second call a real change even for a toggle that was already on.
    // The unchecking itself reaches SelectUnit with false, which only redraws.
    toggle->SetChecked(false);
    toggle->SetChecked(true);
}

void UIUnitShopReforged::SelectUnit(bool selected, const ToggleData& data) {
    if (selected) {
        // Set before UnitSelect is raised, so a listener that calls UpdateUI already sees the new
        // selection.
        currentlySelected = data.unitShopToggle->toggle;
        HapticManager::Instance()->PlaySimpleHaptic();
        UnitSelect(data.unitType);
        UIUtils::BumpImage(currentlySelected->image, BUMP, BUMP_SECONDS, 1);
    }
    UpdateUI();
}

void UIUnitShopReforged::UpdateUI() {
    for (const auto& [type, card] : toggles) {
        if (card) ShowCard(type, *card);
    }
}

void UIUnitShopReforged::ShowCard(UnitType type, UnitShopToggle& card) {
    // The price may equal the energy: 50 against 50 is affordable. At 40 the card goes grey and
    // gets the disabled sprites even if it is the selected one. Energy is read at the time of the
    // call, so a change shows at the next redraw.
    const bool affordable = UnitDataBase::Instance()->GetInGamePrice(type) <= LevelManager::CurrentEnergy();
    const bool selected = card.toggle == currentlySelected;
    card.unitIcon->grey = !affordable;
    card.toggle->SetInteractable(affordable && !selected);
    card.toggle->SetSprites(affordable && selected ? selectedSpriteState : disabledSpriteState);
}

void UIUnitShopReforged::Hide() { Tweens::Fade(Get<CanvasGroup>(), 0, FADE_SECONDS); }

void UIUnitShopReforged::UnHide() { Tweens::Fade(Get<CanvasGroup>(), 1, FADE_SECONDS); }

}  // namespace Vostrel
