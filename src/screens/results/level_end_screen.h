#pragma once

#include <string_view>

#include "bridge/rewarded_video_caller.h"
#include "screens/framework/screen.h"

namespace TRAMELGameKit {

/// What the win and loss screens share: the level's coins are credited at once, and a video multiplies them by the
/// wheel's sector at the moment of the click.
class LevelEndScreen : public Screen, public IRewardedVideoCaller {
public:
    void Describe(Fields& f) override;

    void RVButton_OnClick();
    void BTN_NoThanks_OnClick();
    void OnRewardedVideoEnded(const VideoReward&, const AdInfo&) override;
    void OnRewardedVideoFailed() override;

protected:
    /// The names under which an outcome is sold and reported.
    struct Outcome {
        std::string_view interstitial, video, sound;
        std::string_view rewardItem, claimItem;
        std::string_view result;
    };

    explicit LevelEndScreen(Outcome outcome) : Screen(WaitClock::Game), outcome(outcome) {}

    void Enabled() override;
    void Disabled() override;

    /// Credits the coins, saves, and starts the wheel.
    void PresentReward();
    /// Adds what the multiplier gives on top of the reward.
    virtual void CreditClaim(int multiplier);
    virtual int LevelPlayed() const = 0;
    /// For the home screen.
    virtual void Leave() = 0;

    void ReportClaim(std::string_view currency, double amount) const;
    static void ShowGain(UISmoothInt& counter, double amount);

    Ref<SpinWheel> spinWheel;
    Ref<RVButton> rvButton;
    double levelCoinsWon = 0;

private:
    void OfferVideo();
    void OnVideoPaid(int multiplier);
    Routine Claim();
    void ReportGain(std::string_view currency, double amount, std::string_view item) const;

    const Outcome outcome;
    Ref<UIButton> btn_noThanks;
    Ref<UISmoothInt> txt_score;
    Ref<ParticleEffect> psRewardedReward1, psRewardedReward2;
    Ref<PopupInfo> popupInfo;
    Ref<Object> rvButtonImg;

    bool hasClickedButtonClaim = false;  // a video has paid
    bool hasClickedButtonNoThanks = false;
    int displayCount = 0;  // tells a late video of an earlier display from this one's
    RoutineHandle noThanksDelay;
};

}  // namespace TRAMELGameKit
