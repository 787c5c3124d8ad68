/*
 * Shows the publisher's ads and pays the caller of a rewarded video once. DisplayRewardedVideo
 * mutes the game and parks the request in unpaidVideo; OnRewarded takes it out and calls back, and
 * OnVideoClosed drops whatever is left. Interstitials are paced by a count of level starts, which
 * CountAd sets back to zero.
 */
#include "bridge/ads_manager.h"

#include <fmt/core.h>

#include "bridge/dvr.h"
#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/frame_end.h"
#include "screens/rating/rating_manager.h"

namespace Vostrel {

namespace {

void TrackVideo(std::string_view name) {
    Service<Publisher>().DesignEvent(fmt::format("level:{}taken:{}", SavedLevel(), name), 0);
}

}  // namespace

void AdsManager::Describe(Fields& f) {
    f("interstitialDeltaLevels", interstitialDeltaLevels).AtLeast(0);
    f("firstInterstitialLevel", firstInterstitialLevel).AtLeast(0);
}

void AdsManager::Enabled() {
    Service<Publisher>().rewarded.Add(this, &AdsManager::OnRewarded);
    Service<Publisher>().rewardedVideoClosed.Add(this, &AdsManager::OnVideoClosed);
}

void AdsManager::Disabled() {
    Service<Publisher>().rewarded.Remove(this, &AdsManager::OnRewarded);
    Service<Publisher>().rewardedVideoClosed.Remove(this, &AdsManager::OnVideoClosed);
    // No close event can arrive once unsubscribed, so the sound comes back here.
    if (unpaidVideo) OnVideoClosed();
}

void AdsManager::Started() {
    if (!SaveManager::currentSave().gotNoAds) {
        Service<Publisher>().bannerLoaded.Add(this, &AdsManager::OnBannerAdLoadedEvent);
        Service<Publisher>().RequestBanner({});
    }
    if (const auto levels = LevelManager::Instance()) {
        levels->OnLevelStart.Add(this, &AdsManager::LevelManager_OnLevelStart);
    }
}

void AdsManager::OnBannerAdLoadedEvent(const AdInfo&) { Service<Publisher>().ShowBanner(); }

void AdsManager::NotifyNoAdBuy() {
    // Unsubscribed first, so a banner that finishes loading later is not shown.
    Service<Publisher>().bannerLoaded.Remove(this, &AdsManager::OnBannerAdLoadedEvent);
    Service<Publisher>().DestroyBanner();
}

bool AdsManager::InternetIsConnected() const { return Service<Application>().IsInternetReachable(); }

void AdsManager::DisplayRewardedVideo(Ref<IRewardedVideoCaller> caller, std::string_view rewardedVideoName) {
    // Offline, the caller hears of the failure before any muting or counting.
    if (!InternetIsConnected()) return caller->OnRewardedVideoFailed();
    CutSound();
    // Stored before the video is shown, so a callback from inside that call finds it.
    unpaidVideo = VideoRequest{caller, std::string(rewardedVideoName)};
    Service<Publisher>().ShowRewardedVideo(rewardedVideoName);
    TrackVideo(rewardedVideoName);
    CountAd();
}

void AdsManager::OnRewarded(const VideoReward& reward, const AdInfo& adInfo) {
    const FrameScope paid;  // it may come between frames, and is written once
    SetSound();
    // Emptied before the callback: a repeated reward finds nothing to pay, and the caller may ask
    // for another video from within.
    const std::optional<VideoRequest> video = std::exchange(unpaidVideo, {});
    if (!video) return;
    if (video->caller) video->caller->OnRewardedVideoEnded(reward, adInfo);
    TrackVideo(video->name);
}

void AdsManager::OnVideoClosed() {
    SetSound();
    unpaidVideo.reset();
}

void AdsManager::NotifyInterstitialWindow() {
    if (!IsInterstitialDue()) return;
    Service<Publisher>().ShowInterstitial("IS Normal");
    CountAd();
}

bool AdsManager::IsInterstitialDue() const {
    const GameData& save = SaveManager::currentSave();
    const bool remote = DVR::IsInitialised();
    // With the local values 6 and 2, the first one is due at level 7, after two level starts
    // without an ad.
    return !save.gotNoAds && save.Level() > (remote ? DVR::IS_FIRST_LEVEL() : firstInterstitialLevel) &&
           levelCountWithoutInterstitial >= (remote ? DVR::IS_DELTA_LEVEL() : interstitialDeltaLevels) &&
           !RatingManager::IS_WAITING_FOR_REVIEW();
}

// A rewarded video therefore also postpones the next interstitial.
void AdsManager::CountAd() {
    ++AdsCountSinceStart;
    ResetISCounter();
}

void AdsManager::CutSound() { AudioListener::SetVolume(0); }
void AdsManager::SetSound() { AudioListener::SetVolume(1); }

}  // namespace Vostrel
