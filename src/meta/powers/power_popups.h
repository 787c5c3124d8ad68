#pragma once

#include "screens/framework/pop_up_screen.h"

namespace Vostrel {

class HudPower;

/// A power's popup: one panel explains it, the other sells one use for gems and fires it at once.
class PowerPopUp : public PopUpScreen {
public:
    void Describe(Fields& f) override;

    void DisplayBuyPopup();
    bool IsPlayerHaveEnoughGem() const;

    void OnCLick_Tuto();
    void OnClick_Buy();
    void OnClick_Shop();
    void OnClick_Close() { ClosePopup(true); }
    void BtnGemBonus_OnClick();

protected:
    /// Unless `resumesOnFire`, the power itself ends the pause.
    PowerPopUp(int price, bool resumesOnFire) : price(price), resumesOnFire(resumesOnFire) {}

    bool CanBeDisplayed() override { return true; }
    void DisplayPopUp() override;
    void HidePopUp() override;
    void EnablePopupButtons() override;
    void DisablePopupButtons() override;

    Ref<HudPower> manager;
    bool isBuyPopup = false;

private:
    Ref<UIButton> claimButton, buyButton, closeButton, btnGemBonus;
    Ref<Object> popup, buyPopup;  // the two panels
    int price;                    // gems
    Ref<Label> priceText;
    Ref<UISmoothInt> text_hardCurrency;
    Ref<CanvasGroup> dim;
    bool resumesOnFire;
};

class NukePopUp : public PowerPopUp {
public:
    NukePopUp() : PowerPopUp(15, false) {}
    void Describe(Fields& f) override;

private:
    void DisplayPopUp() override;
    void HidePopUp() override;
};

/// Its buy panel also closes at a press on the backdrop.
class RV_SWAT_PopUp : public PowerPopUp {
public:
    RV_SWAT_PopUp() : PowerPopUp(10, true) {}
    void Describe(Fields& f) override;

    void OnClick_Tuto() { OnCLick_Tuto(); }

private:
    void DisplayPopUp() override;
    void EnablePopupButtons() override;
    void DisablePopupButtons() override;

    Ref<Button> dimButton;
};

}  // namespace Vostrel
