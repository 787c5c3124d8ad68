/*
 * Opens and closes the offer popups and keeps the home screen's button in step with the starter
 * pack. The base class switches the object and its close handler, and PopupStarterPack wraps that
 * in UIManager notices and the CanBeDisplayed flag. HidePopup takes the home button away, and
 * Close then brings it back while the flag holds.
 */
#include "meta/offers/offer_popups.h"

#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "meta/shop/screen_shop.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "screens/widgets/offer_buttons.h"

namespace Vostrel {

namespace {

StarterPackButton& HomeButton() { return *UIManager::Instance()->Screens().upgradeScreen->StarterPackBtn(); }

}  // namespace

void OfferPopup::Describe(Fields& f) {
    f("closebutton", closebutton);
    f("txt_timeLeft", txt_timeLeft).Optional();
}

// HidePopup is virtual, so a call through this pointer runs the override of the actual popup.
void OfferPopup::Expose(Methods& m) { m("HidePopup", this, &OfferPopup::HidePopup); }

void OfferPopup::DisplayPopup() {
    IsDisplayed = true;
    Owner().SetActive(true);
    closebutton->OnClick.Add(this, &OfferPopup::CloseButton_OnClick);
}

void OfferPopup::HidePopup() {
    IsDisplayed = false;
    Owner().SetActive(false);
    closebutton->OnClick.RemoveAll(this);
}

void OfferPopup::UpdateTimeLeftText(std::string_view text) {
    if (txt_timeLeft) txt_timeLeft->text = text;
}

void PopupStarterPack::DisplayPopup() {
    if (IsDisplayed || !CanBeDisplayed) return;
    UIManager::Instance()->NotifyDisplayPopup(true);
    OfferPopup::DisplayPopup();
}

void PopupStarterPack::HidePopup() {
    if (!IsDisplayed) return;
    UIManager::Instance()->NotifyDisplayPopup(false);
    OfferPopup::HidePopup();
    HomeButton().Owner().SetActive(false);
    OnHide();
}

void PopupStarterPack::Close() {
    HidePopup();
    if (!CanBeDisplayed) return;
    HomeButton().Owner().SetActive(true);
    UIUtils::DisplayButton(HomeButton().Buttoncomp());
}

// An open popup stays up. Closing it later finds CanBeDisplayed false and leaves the home button
// hidden.
void PopupStarterPack::DisallowToDisplayAnymore() {
    HomeButton().Owner().SetActive(false);
    CanBeDisplayed = false;
    UIManager::Instance()->Screens().shopScreen->UpdatePackSection();
}

}  // namespace Vostrel
