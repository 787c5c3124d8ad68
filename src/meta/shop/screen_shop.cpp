/*
 * Stops game time while the shop is open, wires its help buttons and hides packs already owned.
 * WalletScreen does its part first: it fills the counters on opening and, on closing, sets time
 * running again. Handlers are added under this object, and Disabled removes them by the same key.
 * OpenShopAt displays the screen and then scrolls it.
 */
#include "meta/shop/screen_shop.h"

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "meta/shop/scroll_view_focus_functions.h"
#include "platform/fields.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/widgets/popup_description.h"

namespace TRAMELGameKit {

void Screen_Shop::Describe(Fields& f) {
    WalletScreen::Describe(f);
    f("screenShopOverlay", screenShopOverlay);
    f("packSection", packSection);
    f("starterPackSection", starterPackSection);
    f("dystopianPackSection", dystopianPackSection);
    f("defenderPackSection", defenderPackSection);
    f("ninjaGroup", ninjaGroup);
    f("punkGroup", punkGroup);
    f("defenderGroup", defenderGroup);
    f("_gemShopPos", _gemShopPos);
    f("_ticketShopPos", _ticketShopPos);
    f("txtTimeLeftStarterPack", txtTimeLeftStarterPack);
    f("popupInfoNoTokens", popupInfoNoTokens).Optional();
    f("descriptionPopup", descriptionPopup);
    f("btnInfoPacks", btnInfoPacks);
    f("btnInfoTickets", btnInfoTickets);
    f("btnInfoSpecialWeapons", btnInfoSpecialWeapons);
    f("btnInfoGems", btnInfoGems);
}

void Screen_Shop::Expose(Methods& m) { m("RedirectToShopGemPos", this, &Screen_Shop::RedirectToShopGemPos); }

void Screen_Shop::Enabled() {
    WalletScreen::Enabled();
    using Topic = PopupDescription::PopupDescriptionType;
    const auto explain = [this](UIButton& button, Topic topic) {
        button.OnClick.Add(this, [this, topic] { descriptionPopup->DisplayPopup(topic); });
    };
    explain(*btnInfoPacks, Topic::Packs);
    explain(*btnInfoGems, Topic::Gems);
    explain(*btnInfoTickets, Topic::Tickets);
    explain(*btnInfoSpecialWeapons, Topic::SpecialWeapons);
    UIManager::Instance()->OnPopUpDisplayed.Add(this, &Screen_Shop::UIManager_OnPopUpDisplayed);

    // Scaled time stands still from here on, so motion on this screen needs real time, which the
    // scroll routine takes from Time::RealDelta.
    Time::SetScale(0);
    screenShopOverlay->SetActive(true);
    OVRAManager::instance()->CheckAdReady(VideoData::v_gift_kovt, _gemShopPos, {});
    OVRAManager::instance()->CheckAdReady(VideoData::v_box_kovt, packSection, {});
    UpdatePackSection();
}

void Screen_Shop::Disabled() {
    WalletScreen::Disabled();
    for (const auto& button : {btnInfoPacks, btnInfoGems, btnInfoTickets, btnInfoSpecialWeapons}) {
        button->OnClick.RemoveAll(this);
    }
    screenShopOverlay->SetActive(false);
    // The manager can be null here, so it is tested before use.
    if (const Ref<UIManager> ui = UIManager::Instance()) {
        ui->ShowOverlayUnlessCovered();
        ui->OnPopUpDisplayed.RemoveAll(this);
    }
}

// The order matters: the screen is displayed, then its layout is rebuilt at once, because the
// routine's target is worked out from item positions at the moment of the call. At speed 2 the
// scroll takes 1 / 2 = 0.5 seconds.
void Screen_Shop::OpenShopAt(Ref<Object> target) {
    UIManager::Instance()->DisplayScreen(this);
    Layout::RebuildNow(Owner());
    StartRoutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(scrollRect, target, 2));
}

// Only hides, and shows nothing again. With the starter and dystopian packs owned, the defender
// offer remains; once all three are owned, packSection goes too.
void Screen_Shop::UpdatePackSection() {
    const GameData& save = SaveManager::currentSave();
    if (save.gotStarterPack) starterPackSection->SetActive(false);
    if (save.gotDystopianPack) dystopianPackSection->SetActive(false);
    if (save.gotDefenderPack) defenderPackSection->SetActive(false);
    if (save.gotStarterPack && save.gotDystopianPack && save.gotDefenderPack) packSection->SetActive(false);
}

void Screen_Shop::UpdateStarterPackTimeLeftText(std::string_view text) { txtTimeLeftStarterPack->text = text; }

void Screen_Shop::DisplayNoTokenPopup() {
    if (popupInfoNoTokens) UIUtils::DisplayAndHidePopup(popupInfoNoTokens, 0.3f, 1);
}

// Takes the pack models away while a popup is up: true turns the three groups off, false turns
// them on again.
void Screen_Shop::UIManager_OnPopUpDisplayed(bool shown) {
    for (const auto& group : {ninjaGroup, punkGroup, defenderGroup}) group->SetActive(!shown);
}

}  // namespace TRAMELGameKit
