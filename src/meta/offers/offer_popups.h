#pragma once

#include <string_view>

#include "meta/declarations.h"

namespace Vostrel {

/// A popup with a close button and a countdown. What it offers is sold by a shop button inside it.
class OfferPopup : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    virtual void DisplayPopup();
    virtual void HidePopup();
    virtual void CloseButton_OnClick() { HidePopup(); }
    void UpdateTimeLeftText(std::string_view text);

    bool IsDisplayed = false;

private:
    Ref<UIButton> closebutton;
    Ref<Label> txt_timeLeft;
};

class PopupNoAds : public OfferPopup {};

class PopupStarterPack : public OfferPopup {
public:
    void DisplayPopup() override;
    /// Also hides the home screen's button for it.
    void HidePopup() override;
    void CloseButton_OnClick() override { Close(); }
    /// Hides the popup, and leaves the home screen's button while the offer stands.
    void Close();
    /// The offer has run out.
    void DisallowToDisplayAnymore();

    bool CanBeDisplayed = true;
    Event<> OnHide;
};

}  // namespace Vostrel
