/*
 * Gives the player a ticket after the starter-pack popup has closed, as long as the save does not
 * carry the giftTicketAlreadyGiven mark. StarterPackManager_NotifyDisplay puts a listener on the
 * pack popup's OnHide, and half a second after that event the gift popup opens. The buttons and
 * the video callbacks end in Give, which marks the save, adds the tickets and hides the popup.
 * IsDisplayed is the gate that lets one showing pay out once.
 */
#include "meta/offers/gift.h"

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "level/flow/game_manager.h"
#include "meta/offers/offer_popups.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/results/screen_level_completed.h"
#include "screens/widgets/popup_info.h"

namespace Vostrel {

void PopupGift::Describe(Fields& f) {
    f("btnGetIt", btnGetIt);
    f("btnGetItRv", btnGetItRv);
    f("btnGetItRvImg", btnGetItRvImg);
    f("popupInfo", popupInfo);
}

void PopupGift::Enabled() {
    btnGetIt->OnClick.Add(this, &PopupGift::BtnGetIt_OnClick);
    btnGetItRv->OnClick.Add(this, &PopupGift::BtnGetItRV_OnClick);
    OVRAManager& bridge = *OVRAManager::instance();
    bridge.OnShowAdPlaqueOppo(VideoData::p_sign_game, SavedLevel());
    bridge.CheckAdReady(VideoData::v_double_kovt, btnGetItRv->Owner(), btnGetItRvImg);
    bridge.OnShowMSG(VideoData::load_msg);
}

void PopupGift::Disabled() {
    btnGetIt->OnClick.RemoveAll(this);
    btnGetItRv->OnClick.RemoveAll(this);
    if (const auto bridge = OVRAManager::instance()) bridge->OnHideMSG(VideoData::load_msg);
}

void PopupGift::DisplayPopup() {
    // HidePopup has the mirror test, so UIManager gets its true and false notices in pairs.
    if (IsDisplayed) return;
    UIManager::Instance()->NotifyDisplayPopup(true);
    IsDisplayed = true;
    Owner().SetActive(true);
}

void PopupGift::HidePopup() {
    if (!IsDisplayed) return;
    UIManager::Instance()->NotifyDisplayPopup(false);
    IsDisplayed = false;
    Owner().SetActive(false);
    const auto result = UIManager::Instance()->Screens().levelCompletedScreen;  // the endless mode has none
    if (result && result->IsDisplayed) result->UpdateRVbutton();
}

void PopupGift::BtnGetIt_OnClick() {
    OVRAManager::instance()->OnShowAdPlaqueNoOppo(VideoData::p_sign_game, SavedLevel());
    Give(1);
}

void PopupGift::BtnGetItRV_OnClick() {
    // The video can end after the popup is gone, so the callback holds a Ref and tests it.
    OVRAManager::instance()->OnShowAd(VideoData::v_double_kovt, [self = Ref<PopupGift>(this)] {
        if (self) self->Give(1);
    });
}

void PopupGift::Give(int tickets) {
    // The first payout clears IsDisplayed through HidePopup, so a second tap or video callback
    // stops here.
    if (!IsDisplayed) return;
    SoundGroups::Play("Purchase");
    SaveManager::currentSave().giftTicketAlreadyGiven = true;  // written by the tickets' save
    GameManager::Instance()->AddTickets(tickets);
    HidePopup();
}

void PopupGift::OnRewardedVideoEnded(const VideoReward&, const AdInfo&) { Give(2); }

void PopupGift::OnRewardedVideoFailed() {
    popupInfo->Init(PopupInfo::PopupInfoType::RVNotAvailable);
    UIUtils::DisplayAndHidePopup(popupInfo->Get<CanvasGroup>(), 0.3f, 0.5f);
}

void GiftManager::Describe(Fields& f) {
    f("giftTicketPopup", giftTicketPopup);
    f("starterPackPopup", starterPackPopup);
}

void GiftManager::StarterPackManager_NotifyDisplay() {
    if (SaveManager::currentSave().giftTicketAlreadyGiven) return;
    starterPackPopup->OnHide.Add(this, &GiftManager::PopupStarterPack_OnHide);
}

void GiftManager::PopupStarterPack_OnHide() {
    // NotifyDisplay adds the listener afresh for the next showing, so it must not stay on from
    // this one.
    starterPackPopup->OnHide.RemoveAll(this);
    After(0.5f, [this] {
        // Read again, because the mark may have been set during the half second of waiting.
        if (!SaveManager::currentSave().giftTicketAlreadyGiven) giftTicketPopup->DisplayPopup();
    });
}

}  // namespace Vostrel
