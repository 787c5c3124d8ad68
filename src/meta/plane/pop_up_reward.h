#pragma once

#include <string>

#include "bridge/rewarded_video_caller.h"
#include "screens/framework/pop_up_screen.h"

namespace Vostrel {

enum class RewardType { Coin, Energy };

struct RewardInfo {
    int reward = 0;
    RewardType rewardType = RewardType::Coin;
    std::string title;
};

/// Offers the bonus plane's reward for a video. Its buttons work until a video has paid.
class PopUpReward : public PopUpScreen, public IRewardedVideoCaller {
public:
    void Describe(Fields& f) override;

    void DisplayReward(const RewardInfo& info);
    void ClaimButton_OnClick();
    void Skip();
    void Close() { ClosePopup(true); }

    void OnRewardedVideoEnded(const VideoReward& videoReward, const AdInfo& adInfo) override;
    void OnRewardedVideoFailed() override;

    /// An icon flies to its counter, in real time, and is put back.
    void CoinFeedTween() { coinFeed.Fly(); }
    void ResetCoinFeed() { coinFeed.Reset(); }
    void EnergyFeedTween() { energyFeed.Fly(); }
    void ResetEnergyFeed() { energyFeed.Reset(); }

    RewardInfo lastReward;

private:
    struct Feed {
        void Fly();
        void Reset() const;

        Ref<Image> icon;
        Ref<Rect> goal;
        Vec2 defaultPos;
    };

    bool CanBeDisplayed() override { return true; }
    void DisplayPopUp() override;
    void HidePopUp() override;
    void EnablePopupButtons() override;
    void DisablePopupButtons() override;
    void EnableButtons(bool enabled);
    void Pay();
    Routine PourEnergy(int amount);

    Ref<UIButton> closeButton, skipButton;
    Ref<Label> rewardText, titleText;
    Ref<Object> coinLogo, energyLogo;
    Feed coinFeed, energyFeed;
    Color goldColor, energyColor;
    Ref<PopupInfo> popupInfo;
    Ref<RVButton> rvButton;
    Ref<Object> rvButtonImg;
    bool isOnOffer = false;  // open, and not yet paid
};

}  // namespace Vostrel
