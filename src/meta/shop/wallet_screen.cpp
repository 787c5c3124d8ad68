/*
 * Fills the gem, coin and ticket counters and runs the back button. Enabled reads the counters
 * from the save, so changes made while the screen was closed show up; the Update methods set them
 * after that. Derived screens have to call these versions of Describe, Enabled and Disabled from
 * their own, as Screen_Shop does.
 */
#include "meta/shop/wallet_screen.h"

#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/level_manager.h"
#include "meta/offers/starter_pack_manager.h"
#include "platform/fields.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_smooth_int.h"
#include "screens/home/screen_upgrade.h"
#include "screens/hud/screen_hud.h"

namespace TRAMELGameKit {

void WalletScreen::Describe(Fields& f) {
    Screen::Describe(f);
    f("backButton", backButton);
    f("txtGems", txtGems);
    f("txtCoins", txtCoins);
    f("txtTickets", txtTickets);
    f("scrollRect", scrollRect);
}

void WalletScreen::Enabled() {
    Screen::Enabled();
    backButton->OnClick.Add(this, &WalletScreen::BackButton_OnClick);
    UpdateGems(SaveManager::currentSave().Gems());
    UpdateCoinText(SaveManager::currentSave().Coins());
    UpdateTickets(SaveManager::currentSave().Tickets());
    // Set at each opening; closing the screen does not clear it.
    StarterPackManager::Instance()->CanUpdateStarterPackTimer = true;
}

void WalletScreen::Disabled() {
    Screen::Disabled();
    backButton->OnClick.RemoveAll(this);
    // Ends the pause that Screen_Shop starts, unless UIManager reports the game as held; the scale
    // is then left alone.
    if (!UIManager::IsGameHeld()) Time::SetScale(1);
}

void WalletScreen::BackButton_OnClick() {
    UIManager& ui = *UIManager::Instance();
    if (LevelManager::Instance()->IsLevelStarted) {
        ui.DisplayScreen(ui.Screens().hudScreen);
    } else {
        ui.DisplayScreen(ui.Screens().upgradeScreen);
    }
}

void WalletScreen::UpdateGems(double value) { txtGems->Value = value; }

void WalletScreen::UpdateCoinText(double value) { txtCoins->Value = value; }

void WalletScreen::UpdateTickets(int count) { txtTickets->Value = count; }

// Writes the same counter as UpdateTickets, but accepts a fraction.
void WalletScreen::UpdateTicketsText(float count) { txtTickets->Value = count; }

}  // namespace TRAMELGameKit
