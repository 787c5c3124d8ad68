#pragma once

#include <optional>
#include <string>

#include "bridge/rewarded_video_caller.h"
#include "kit/core/singleton.h"

namespace Vostrel {

/// The publisher's banner, rewarded video and interstitial. The regional ads go through `OVRAManager`.
class AdsManager : public Singleton<AdsManager> {
public:
    void Describe(Fields& f) override;

    /// The game is muted until the video is over.
    void DisplayRewardedVideo(Ref<IRewardedVideoCaller> caller, std::string_view rewardedVideoName);
    bool InternetIsConnected() const;
    /// Removes the banner for good.
    void NotifyNoAdBuy();
    /// A moment at which an interstitial may be shown, if enough levels have gone by without an ad.
    void NotifyInterstitialWindow();
    void ResetISCounter() { levelCountWithoutInterstitial = 0; }
    void CutSound();
    void SetSound();

    /// Videos requested and interstitials shown.
    int AdsCountSinceStart = 0;

private:
    struct VideoRequest {
        Ref<IRewardedVideoCaller> caller;
        std::string name;
    };

    void Enabled() override;
    void Started() override;
    void Disabled() override;

    void LevelManager_OnLevelStart() { ++levelCountWithoutInterstitial; }
    void OnBannerAdLoadedEvent(const AdInfo& adInfo);
    void OnRewarded(const VideoReward& reward, const AdInfo& adInfo);
    void OnVideoClosed();
    bool IsInterstitialDue() const;
    void CountAd();

    // These two hold until the remote configuration is initialised.
    int interstitialDeltaLevels = 2;
    int firstInterstitialLevel = 6;

    int levelCountWithoutInterstitial = 0;
    std::optional<VideoRequest> unpaidVideo;
};

}  // namespace Vostrel
