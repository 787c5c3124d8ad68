/*
 * Ties the upgrade cards to the save, the unit levels and the equipped skins. A level-up, bought
 * or earned with a video, starts at a card, runs through the panel's LevelUp and ends by
 * refreshing the buttons of all the cards, since a payment can put other cards out of reach. Skin
 * events from BarracksManager come in separately and refresh just the card concerned. Init must
 * run before the cards react to clicks, because it makes the panel their owner.
 */
#include "meta/upgrades/ui_unit_upgrade_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "battle/catalogue/unit_data_base.h"
#include "kit/haptics/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "meta/barracks/tier_popups.h"
#include "meta/skins/barracks_manager.h"
#include "meta/upgrades/ui_upgrade_button.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/publisher.h"
#include "screens/framework/ui_manager.h"

namespace Vostrel {

namespace {

void ShowWallet(double coins) {
    UIManager& ui = *UIManager::Instance();
    ui.UpdateCoins(coins);
    ui.UpdateGems(SaveManager::currentSave().Gems());
    ui.UpdateTickets(SaveManager::currentSave().Tickets());
}

}  // namespace

void UIUnitUpgradePanel::Describe(Fields& f) {
    f("upgradeButtons", upgradeButtons);
    f("uILevelUpNoBarracks", uILevelUpNoBarracks);
    f("uILevelUp_Barracks", uILevelUp_Barracks);
}

// Both handlers are registered under this panel, which is how Disabled finds them again. Without
// that pairing, enabling the panel again would add a second set, and one tier change would open
// the popup twice.
void UIUnitUpgradePanel::Enabled() {
    BarracksManager& barracks = *BarracksManager::Instance();
    barracks.OnSkinSelection.Add(this, [this](UnitType unitType, SkinType) { UpdateInfos(unitType); });
    barracks.OnSkinTierChange.Add(this, [this](UnitType unitType, SkinType, int tier) {
        UpdateInfos(unitType);
        TierUp(unitType, tier);
    });
}

void UIUnitUpgradePanel::Disabled() {
    const Ref<BarracksManager> barracks = BarracksManager::Instance();
    if (!barracks) return;
    barracks->OnSkinSelection.RemoveAll(this);
    barracks->OnSkinTierChange.RemoveAll(this);
}

void UIUnitUpgradePanel::Started() {
    LevelManager::Instance()->OnLevelComplete.Add(this, &UIUnitUpgradePanel::OnLevelEnd);
    LevelManager::Instance()->OnLevelFailed.Add(this, &UIUnitUpgradePanel::OnLevelEnd);
}

void UIUnitUpgradePanel::OnLevelEnd() {
    // A win and a loss both land here. The flag and the count can each block the video offer, so
    // both are reset; the buttons themselves change at the next UpdateButton.
    for (const auto& card : upgradeButtons) {
        card->CanUpgradeAdditionalTime = true;
        card->ResetTicketUseCount();
    }
}

void UIUnitUpgradePanel::Init() {
    // The old flag is returned as the new one is set, so this block runs once. A second SetOwner
    // would add the click handlers again.
    if (!std::exchange(isInit, true)) {
        for (const auto& card : upgradeButtons) card->SetOwner(this);
    }
    LightInit();
}

void UIUnitUpgradePanel::LightInit() {
    for (const auto& card : upgradeButtons) card->UpdatePanelInfos();
    ShowWallet(SaveManager::currentSave().Coins());
}

Ref<UIUpgradeButton> UIUnitUpgradePanel::CardOf(UnitType unitType) const {
    const auto found = std::ranges::find_if(upgradeButtons, [=](auto card) { return card->unitType == unitType; });
    return found == upgradeButtons.end() ? nullptr : *found;
}

void UIUnitUpgradePanel::UpdateInfos(UnitType unitType) { CardOf(unitType)->UpdatePanelInfos(); }

void UIUnitUpgradePanel::UpdateButtons(bool delayAdButton) {
    for (const auto& card : upgradeButtons) card->UpdateButton(delayAdButton);
}

void UIUnitUpgradePanel::DisableButtons() {
    for (const auto& card : upgradeButtons) card->DisableButton();
}

void UIUnitUpgradePanel::LevelUp(UnitType unitType) { LevelUp(CardOf(unitType), unitType, false); }

void UIUnitUpgradePanel::LevelUp(Ref<UIUpgradeButton> button, UnitType unitType, bool rv) {
    UnitDataBase& units = *UnitDataBase::Instance();
    // Read before the level rises, so that one price is checked, charged and reported. Exactly
    // enough coins will do: a price of 100 passes with 100 coins but not with 99.
    const double price = units.GetLevelUpPrice(unitType);
    if (!rv && price > SaveManager::currentSave().Coins()) return;

    HapticManager::Instance()->PlaySelectionHaptic();
    SoundGroups::Play("LevelUp");
    if (!rv) GameManager::Instance()->LooseCoins(price);
    units.LevelUp(unitType);
    BarracksManager::Instance()->LevelUpSkin(unitType);
    button->UpdatePanelInfos();

    Publisher& analytics = Service<Publisher>();
    const std::string_view kind = NameOf(unitType);
    analytics.DesignEvent(fmt::format("Upgrades:{}:lvl_{}", kind, SavedLevel()), ToFloat(units.GetUnitLevel(unitType)));
    if (!rv) analytics.ResourceEvent(ResourceFlow::Sink, "Coins", ToFloat(price), "Upgrade", kind);
    UpdateButtons(false);
}

// The tier in the event is not used: the popup gets the data of the skin that is equipped now.
void UIUnitUpgradePanel::TierUp(UnitType unitType, int) {
    SoundGroups::Play("LevelWinClip");
    const BarracksManager& barracks = *BarracksManager::Instance();
    const auto popup = barracks.EnableBarracks() ? uILevelUp_Barracks : uILevelUpNoBarracks;
    popup->Init(barracks.GetCurrentUnitTierData(unitType), false);
}

void UnitUpgradeUI::Describe(Fields& f) {
    f("cards", cards);
    f("uILevelUp", uILevelUp).Optional();
}

// Drops the fraction, so 12.9 coins are shown as 12.
void UnitUpgradeUI::Started() { ShowWallet(std::trunc(SaveManager::currentSave().Coins())); }

}  // namespace Vostrel
