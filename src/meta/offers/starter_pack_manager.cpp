/*
 * Decides when the starter-pack popup opens and runs the clock of its offer. Closed interstitials
 * and rewarded videos lead to a check of the ad count, which may open the popup half a second
 * later. The first opening starts the timer, which Frame then advances until the pack is owned.
 * When the time is up, the popup is told that it can no longer be displayed, and that flag also
 * ends the countdown texts.
 */
#include "meta/offers/starter_pack_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "bridge/ads_manager.h"
#include "kit/save/save_manager.h"
#include "meta/offers/gift.h"
#include "meta/offers/offer_popups.h"
#include "meta/shop/screen_shop.h"
#include "platform/fields.h"
#include "platform/publisher.h"
#include "platform/time.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "screens/widgets/offer_buttons.h"

namespace Vostrel {

void StarterPackManager::Describe(Fields& f) {
    f("starterPackUpgradeButton", starterPackUpgradeButton);
    f("starterPackPopup", starterPackPopup);
    f("adsCountToDisplayFirstSPPopup", adsCountToDisplayFirstSPPopup);
    f("adsDeltaToDisplaySPPopup", adsDeltaToDisplaySPPopup).AtLeast(0);
}

void StarterPackManager::Started() {
    Publisher& publisher = Service<Publisher>();
    publisher.interstitialClosed.Add(this, &StarterPackManager::DisplayStarterPackPopupIfNecessary);
    publisher.rewarded.Add(this, &StarterPackManager::DisplayStarterPackPopupIfNecessary);
}

void StarterPackManager::Frame() {
    if (CanUpdateStarterPackTimer && !SaveManager::currentSave().gotStarterPack) UpdateStarterPackTimeLeft();
}

void StarterPackManager::DisplayStarterPackPopupIfNecessary() {
    if (SaveManager::currentSave().gotStarterPack) return;
    const int sinceFirst = AdsManager::Instance()->AdsCountSinceStart - adsCountToDisplayFirstSPPopup;
    // With the defaults 2 and 4, the popup comes at ad counts 2, 6 and 10. A delta of 0 leaves
    // just the first showing, and testing for it first avoids a modulo by zero.
    if (sinceFirst == 0 || (adsDeltaToDisplaySPPopup != 0 && sinceFirst % adsDeltaToDisplaySPPopup == 0)) {
        After(0.5f, [this] { DisplayStarterPackPopup(); });
    }
}

void StarterPackManager::DisplayStarterPackPopup() {
    // The pack may have been bought during the half second since the check.
    if (SaveManager::currentSave().gotStarterPack) return;
    // The gift has to be listening before the popup opens, so that it cannot miss OnHide.
    GiftManager::Instance()->StarterPackManager_NotifyDisplay();
    CanUpdateStarterPackTimer = true;
    AlreadyDisplayedStarterPackPopup = starterPackPopup->CanBeDisplayed;
    starterPackPopup->DisplayPopup();
}

void StarterPackManager::UpdateStarterPackTimeLeft() {
    timerES += Time::RealDelta();
    // False once the offer has run out, so the expiry branch below runs a single time.
    if (!starterPackPopup->CanBeDisplayed) return;
    if (timerES > OFFER_SECONDS) {
        AlreadyDisplayedStarterPackPopup = false;
        starterPackPopup->DisallowToDisplayAnymore();
        return;
    }
    const std::string text = ConvertSecondsToText(ToFloat(OFFER_SECONDS - timerES));
    const GameScreens& screens = UIManager::Instance()->Screens();
    if (screens.upgradeScreen->IsDisplayed) starterPackUpgradeButton->UpdateTimeLeft(text);
    if (starterPackPopup->IsDisplayed) starterPackPopup->UpdateTimeLeftText("Time left: " + text);
    if (screens.shopScreen->IsDisplayed) screens.shopScreen->UpdateStarterPackTimeLeftText("限时: " + text);
}

std::string StarterPackManager::ConvertSecondsToText(float seconds) {
    // Minutes are not carried into hours: 3725 seconds give "62 m 5 s".
    return fmt::format("{} m {} s", FloorToInt(seconds / 60), FloorToInt(std::fmod(seconds, 60.0f)));
}

}  // namespace Vostrel
