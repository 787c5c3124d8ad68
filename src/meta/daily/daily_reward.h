#pragma once

#include <string>

#include "bridge/rewarded_video_caller.h"
#include "kit/core/singleton.h"
#include "screens/declarations.h"

namespace Vostrel {

/// Offers coins once every 24 hours: after loading, and from level 5 on whenever the game regains the focus.
/// Spans of time are seconds.
class DailyReward : public Component {
public:
    void Describe(Fields& f) override;

    bool ShouldGrantReward() const;
    /// The first call sets the clock, so that the first reward comes after the delay.
    double TimeSinceLastReward() const;
    double ClampedTimeToNextReward() const;
    /// Enough for any one level-up.
    static double CalculateRewardValue();
    static void GrantReward();
    void SceduleDailyNotification();

    bool scheduled = false;  // a notification has been prepared

private:
    void Started() override;
    void ApplicationFocused(bool focused) override;
    void LoadingScreen_OnLoadingScreenComplete();

    std::string dailyNotificationMessage = "Your daily reward is ready on Ombrevale! Come get it!";
    int dailyRewardNotfificationDelay = 0;  // minutes
};

/// The daily reward's popup: take it, or take it several times over for a video.
class DailyRewardUI : public Component, public IRewardedVideoCaller {
public:
    void Describe(Fields& f) override;

    void OpenDailyRewardPopup(double amount);
    void SetRewardValue(double amount);
    void OnClaim() { Pay(1); }
    void OnClaimRV();
    /// Restarts the 24 hours.
    void ClosePopup();

    void OnRewardedVideoEnded(const VideoReward&, const AdInfo&) override { Pay(RV_Multipler); }
    void OnRewardedVideoFailed() override { ClosePopup(); }

private:
    void Enabled() override;
    void Pay(double multiplier);

    Ref<Label> amountText;
    double RV_Multipler = 3;
    Ref<UIButton> btnClaim;
    Ref<RVButton> btnClaimRV;
    Ref<Object> btnClaimRVImg;
    double rewardValue = 0;
};

/// Where a device's notification service would be reached. It schedules nothing.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr std::string_view appSmallIcon = "icon_0", appLargeIcon = "icon_1";

    void SendNotification(std::string_view /*title*/, std::string_view /*text*/, double /*delaySeconds*/,
                          std::string_view /*customData*/ = {}) {}

    std::string AppWasOpenedFromNotification = "Not_Loaded";
};

}  // namespace Vostrel
