/*
 * Plays a rewarded video at a press and reports the configured gems to ShopManager once it pays.
 * Both the ad's callback and OnRewardedVideoEnded end in Grant, which also lets the button be
 * pressed again.
 */
#include "meta/shop/free_gems_button.h"

#include "bridge/ovra_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "meta/shop/shop_manager.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/widgets/popup_info.h"

namespace Vostrel {

void FreeGemsButton::Describe(Fields& f) {
    f("details", details);
    f("infoPopup", infoPopup);
    f("imgVideo", imgVideo);
}

void FreeGemsButton::Enabled() {
    OVRAManager::instance()->CheckAdReady(imgVideo);
    Get<UIButton>()->OnClick.Add(this, &FreeGemsButton::Btn_OnClick);
    hasClicked = false;
}

void FreeGemsButton::Disabled() { Get<UIButton>()->OnClick.RemoveAll(this); }

void FreeGemsButton::Btn_OnClick() {
    // Stops a second press from asking for another video while the first is pending.
    if (hasClicked) return;
    hasClicked = true;
    // The button may be destroyed before the video ends, so the callback holds a Ref and tests it;
    // the statistic is sent either way.
    OVRAManager::instance()->OnShowAd(VideoData::v_gift_kovt, [self = Ref<FreeGemsButton>(this)] {
        OVRAManager::instance()->OnTjCustom("self_Shop", "diamond", "1");
        if (self) self->Grant();
    });
}

void FreeGemsButton::Grant() {
    hasClicked = false;
    ShopManager::Instance()->NotifyPurchaseSucceed({ProductDetail::ShopItemType::GEM, 0, details.count});
}

void FreeGemsButton::OnRewardedVideoEnded(const VideoReward&, const AdInfo&) { Grant(); }

void FreeGemsButton::OnRewardedVideoFailed() {
    infoPopup->Init(PopupInfo::PopupInfoType::RVNotAvailable);
    UIUtils::DisplayAndHidePopup(infoPopup->Get<CanvasGroup>(), 0.3f, 0.5f);
}

}  // namespace Vostrel
