/*
 * Declares the buttons that lead to an offer's popup: the base class owns the click and the time
 * label, and each subclass holds its popup.
 */
#pragma once

#include <string_view>

#include "screens/declarations.h"

namespace Vostrel {

// Naming the popups is enough for the references below, which keeps their header out of this one.
class PopupNoAds;
class PopupStarterPack;

/// Opens an offer's popup when the `UIButton` on its first child is clicked.
class OfferButton : public Component {
public:
    void Describe(Fields& f) override;

    Ref<UIButton> Buttoncomp() const { return button; }
    // The text arrives ready formatted and is shown as it is.
    void UpdateTimeLeft(std::string_view text);

private:
    void Loaded() override;
    void Enabled() override;
    void Disabled() override;
    // Called on a click while the component is enabled.
    virtual void OpenOffer() = 0;

    // Taken from the first child in Loaded and not a described field, so it is unset before then.
    Ref<UIButton> button;
    Ref<Label> timeLeftText;
};

class NoAdsButton : public OfferButton {
public:
    void Describe(Fields& f) override;

private:
    void OpenOffer() override;

    Ref<PopupNoAds> popupNoAds;
};

class StarterPackButton : public OfferButton {
public:
    void Describe(Fields& f) override;

private:
    void OpenOffer() override;

    Ref<PopupStarterPack> popupStarterPack;
};

}  // namespace Vostrel
