/*
 * Opens a power's popup on one of two panels, explanation or sale, and passes the player's choice
 * to the HudPower or to the shop. isBuyPopup picks the panel, the buttons to wire and, for SWAT,
 * the backdrop press; it is set before opening and reset on hiding. Firing comes before closing,
 * and resumesOnFire decides whether the close ends the pause or leaves that to the power.
 */
#include "meta/powers/power_popups.h"

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/game_manager.h"
#include "meta/powers/hud_power.h"
#include "meta/shop/screen_shop.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_smooth_int.h"

namespace Vostrel {

namespace {

constexpr std::string_view INTERSTITIAL = "level_up";
constexpr float DIM_SECONDS = 0.5f;

Ref<Screen_Shop> ShowShop() {
    const Ref<Screen_Shop> shop = UIManager::Instance()->Screens().shopScreen;
    UIManager::Instance()->DisplayScreen(shop);
    return shop;
}

}  // namespace

void PowerPopUp::Describe(Fields& f) {
    PopUpScreen::Describe(f);
    f("claimButton", claimButton);
    f("popup", popup);
    f("buyButton", buyButton);
    f("closeButton", closeButton);
    f("buyPopup", buyPopup);
    f("price", price).AtLeast(0);
    f("priceText", priceText);
    f("text_hardCurrency", text_hardCurrency);
    f("btnGemBonus", btnGemBonus);
    f("dim", dim);
}

void PowerPopUp::DisplayBuyPopup() {
    priceText->text = std::to_string(price);
    // Set before OpenPopup because the display and button hooks read it; a plain OpenPopup shows
    // the explanation.
    isBuyPopup = true;
    OpenPopup();
}

bool PowerPopUp::IsPlayerHaveEnoughGem() const { return SaveManager::currentSave().Gems() >= price; }

void PowerPopUp::DisplayPopUp() {
    btnGemBonus->OnClick.Add(this, &PowerPopUp::BtnGemBonus_OnClick);
    dim->alpha = 0;
    // Unscaled, so that the fade runs while the game is paused.
    Tweens::Fade(dim, 1, DIM_SECONDS).Unscaled();
    text_hardCurrency->Value = SaveManager::currentSave().Gems();
    popup->SetActive(!isBuyPopup);
    buyPopup->SetActive(isBuyPopup);
}

void PowerPopUp::HidePopUp() {
    // Pairs with the Add in DisplayPopUp; left on, the listener would pile up with each opening.
    btnGemBonus->OnClick.RemoveAll(this);
    isBuyPopup = false;
}

void PowerPopUp::EnablePopupButtons() {
    if (!isBuyPopup) {
        claimButton->Enable(true);
        return claimButton->OnClick.Add(this, &PowerPopUp::OnCLick_Tuto);
    }
    buyButton->Enable(true);
    buyButton->SetEnabledColor(IsPlayerHaveEnoughGem());
    // At a price of 15, a player with 15 gems gets the purchase and one with 14 is sent to the
    // shop. OnClick_Buy checks again, as the balance may have changed since the buttons were
    // wired.
    buyButton->OnClick.Add(this, IsPlayerHaveEnoughGem() ? &PowerPopUp::OnClick_Buy : &PowerPopUp::OnClick_Shop);
    closeButton->Enable(true);
    closeButton->OnClick.Add(this, &PowerPopUp::OnClick_Close);
}

void PowerPopUp::DisablePopupButtons() {
    // Covers the buttons of both panels, so it needn't know which one was wired.
    for (const Ref<UIButton>& button : {claimButton, buyButton, closeButton}) {
        button->Enable(false);
        button->OnClick.RemoveAll(this);
    }
}

void PowerPopUp::OnCLick_Tuto() {
    // The power was marked as explained before this panel opened, so this second Call passes on to
    // Fire. The popup must still be open here: the nuke reads that to know it has a pause to end.
    manager->Call();
    ClosePopup(resumesOnFire);
}

void PowerPopUp::OnClick_Buy() {
    if (!IsPlayerHaveEnoughGem()) return OnClick_Shop();
    OVRAManager::instance()->OnShowAdPlaqueNoOppo(INTERSTITIAL, SavedLevel());
    GameManager::Instance()->LooseGems(price);
    // Fire spends a token, so the purchase adds one first: a player with none goes to 1 and back
    // to 0, having paid in gems.
    manager->AddTokens(1);
    manager->Fire();
    ClosePopup(resumesOnFire);
}

void PowerPopUp::OnClick_Shop() {
    ShowShop();
    UIManager::Instance()->DisplayNoGemPopup(true);
    // Closing with false keeps the game from resuming behind the shop.
    ClosePopup(false);
}

void PowerPopUp::BtnGemBonus_OnClick() {
    ShowShop()->RedirectToShopGemPos();
    ClosePopup(false);
}

void NukePopUp::Describe(Fields& f) {
    PowerPopUp::Describe(f);
    f("nukeManager", manager);
}

void NukePopUp::DisplayPopUp() {
    PowerPopUp::DisplayPopUp();
    OVRAManager::instance()->OnShowAdPlaqueOppo(INTERSTITIAL, SavedLevel());
    OVRAManager::instance()->OnShowMSG(VideoData::load_msg);
}

void NukePopUp::HidePopUp() {
    PowerPopUp::HidePopUp();
    OVRAManager::instance()->OnHideMSG(VideoData::load_msg);
}

void RV_SWAT_PopUp::Describe(Fields& f) {
    PowerPopUp::Describe(f);
    f("swatManager", manager);
    f("dimButton", dimButton);
}

void RV_SWAT_PopUp::DisplayPopUp() {
    PowerPopUp::DisplayPopUp();
    OVRAManager::instance()->OnShowMSG(VideoData::load_msg);
    OVRAManager::instance()->OnShowAdPlaqueOppo(INTERSTITIAL, SavedLevel());
}

void RV_SWAT_PopUp::EnablePopupButtons() {
    PowerPopUp::EnablePopupButtons();
    if (isBuyPopup) dimButton->onClick.Add(this, &PowerPopUp::OnClick_Close);
}

void RV_SWAT_PopUp::DisablePopupButtons() {
    PowerPopUp::DisablePopupButtons();
    dimButton->onClick.Clear();
    // Here the message goes away with the buttons, while the nuke's popup takes it down in
    // HidePopUp.
    OVRAManager::instance()->OnHideMSG(VideoData::load_msg);
}

}  // namespace Vostrel
