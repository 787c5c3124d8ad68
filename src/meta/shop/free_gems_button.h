#pragma once

#include "bridge/rewarded_video_caller.h"
#include "screens/widgets/product_detail.h"

namespace Vostrel {

/// Gems for one video, on the `UIButton` of its object.
class FreeGemsButton : public Component, public IRewardedVideoCaller {
public:
    void Describe(Fields& f) override;

    void OnRewardedVideoEnded(const VideoReward& reward, const AdInfo& info) override;
    void OnRewardedVideoFailed() override;

private:
    void Enabled() override;
    void Disabled() override;
    void Btn_OnClick();
    void Grant();

    ProductDetail details;
    Ref<PopupInfo> infoPopup;
    Ref<Object> imgVideo;
    bool hasClicked = false;  // until the video pays, or the button is enabled again
};

}  // namespace Vostrel
