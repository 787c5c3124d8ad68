/*
 * Links a click on an offer's button to its popup. The base class finds the button once and
 * listens only while enabled, and the subclasses supply the popup to open.
 */
#include "screens/widgets/offer_buttons.h"

#include "kit/ui/ui_button.h"
#include "meta/offers/offer_popups.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace Vostrel {

void OfferButton::Describe(Fields& f) { f("timeLeftText", timeLeftText); }

// Goes by position, so the object with the UIButton must stay the first child.
void OfferButton::Loaded() { button = Owner().Child(0)->Get<UIButton>(); }

void OfferButton::Enabled() { button->OnClick.Add(this, &OfferButton::OpenOffer); }

// Pairs with Enabled, so that showing the offer again does not pile up handlers.
void OfferButton::Disabled() { button->OnClick.RemoveAll(this); }

void OfferButton::UpdateTimeLeft(std::string_view text) { timeLeftText->text = text; }

void NoAdsButton::Describe(Fields& f) {
    OfferButton::Describe(f);
    f("popupNoAds", popupNoAds);
}

void NoAdsButton::OpenOffer() { popupNoAds->DisplayPopup(); }

void StarterPackButton::Describe(Fields& f) {
    OfferButton::Describe(f);
    f("popupStarterPack", popupStarterPack);
}

void StarterPackButton::OpenOffer() { popupStarterPack->DisplayPopup(); }

}  // namespace Vostrel
