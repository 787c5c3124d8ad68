#pragma once

#include "bridge/rewarded_video_caller.h"
#include "kit/core/singleton.h"
#include "meta/declarations.h"

namespace Vostrel {

/// Hands out one ticket, at once or for a video.
class PopupGift : public Component, public IRewardedVideoCaller {
public:
    void Describe(Fields& f) override;

    void DisplayPopup();
    void HidePopup();
    void BtnGetIt_OnClick();
    void BtnGetItRV_OnClick();

    void OnRewardedVideoEnded(const VideoReward& reward, const AdInfo& info) override;
    void OnRewardedVideoFailed() override;

    bool IsDisplayed = false;

private:
    void Enabled() override;
    void Disabled() override;
    void Give(int tickets);

    Ref<UIButton> btnGetIt, btnGetItRv;
    Ref<Object> btnGetItRvImg;
    Ref<PopupInfo> popupInfo;
};

/// Follows the first starter-pack offer with a gift, once for each player.
class GiftManager : public Singleton<GiftManager> {
public:
    void Describe(Fields& f) override;

    void StarterPackManager_NotifyDisplay();
    void PopupStarterPack_OnHide();

private:
    Ref<PopupGift> giftTicketPopup;
    Ref<PopupStarterPack> starterPackPopup;
};

}  // namespace Vostrel
