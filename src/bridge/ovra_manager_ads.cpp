/*
 * Opens the publisher's ads in channels that have them, closes them, and decides when a rewarded
 * video's callback runs. Interstitials pass two gates, AreInterstitialsOn and then
 * OpenInterstitial, and the public entry points differ only in how they treat "oppo" channels. A
 * paid video acts back on the first gate through canShowAdPlaque. The banner and the popup's
 * native ad take turns: OnShowMSG hides the banner and OnHideMSG asks for it again.
 */
#include "bridge/ovra_manager.h"
#include "level/flow/game_manager.h"
#include "platform/audio.h"
#include "platform/frame_end.h"
#include "platform/log.h"
#include "platform/regional_publisher.h"

namespace Vostrel {

namespace {

constexpr float QUIET_SECONDS_AFTER_VIDEO = 10;
constexpr double PLAY_AGAIN_GEMS = 15;

void SetShown(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool OVRAManager::AreInterstitialsOn() const { return !GetChannel() && canShowAdPlaque; }

// Tests only the level and the player's newness, so callers must have passed AreInterstitialsOn
// first.
void OVRAManager::OpenInterstitial(std::string_view placement, int level) {
    RegionalPublisher& kit = Service<RegionalPublisher>();
    if (kit.IsAllowedAtLevel(placement, level) && isNewUser() == 0) kit.OpenAd(placement, {});
}

void OVRAManager::OnShowAdPlaque(std::string_view placement, int level) {
    if (AreInterstitialsOn()) OpenInterstitial(placement, level);
}

void OVRAManager::OnShowAdPlaqueOppo(std::string_view placement, int level) {
    if (AreInterstitialsOn() && GetChannel("oppo")) OpenInterstitial(placement, level);
}

void OVRAManager::OnShowAdPlaqueNoOppo(std::string_view placement, int level) {
    if (!AreInterstitialsOn()) return;
    // Comes after the gate above, so the notice is logged only when the channel has ads and no
    // quiet time is running.
    if (GetChannel("oppo")) return Log::Write(Log::Level::Error, OPPO_NOTICE);
    OpenInterstitial(placement, level);
}

void OVRAManager::ShowAdBanner() {
    if (!GetChannel()) Service<RegionalPublisher>().OpenAd(VideoData::banner, {});
}

void OVRAManager::HideAdBanner() { Service<RegionalPublisher>().CloseAd(VideoData::banner); }

void OVRAManager::OnShowZk() {
    if (GetChannel()) return;
    SetShown(m_mainHT, true);
    Service<RegionalPublisher>().OpenNativeAd(VideoData::mini_video, m_mainHT, RegionalPublisher::Timing::WhenLoaded);
}

void OVRAManager::OnHideZk() {
    SetShown(m_mainHT, false);
    Service<RegionalPublisher>().CloseAd(VideoData::mini_video);
}

void OVRAManager::OnShowMSG(std::string_view) {
    if (GetChannel()) return;
    SetShown(m_bottomHT, true);
    Service<RegionalPublisher>().OpenNativeAd(VideoData::load_msg, m_bottomHT, RegionalPublisher::Timing::AtOnce);
    HideAdBanner();
}

void OVRAManager::OnHideMSG(std::string_view placement) {
    SetShown(m_bottomHT, false);
    // Needs no channel test here, because ShowAdBanner makes its own.
    ShowAdBanner();
    Service<RegionalPublisher>().CloseAd(placement);
}

void OVRAManager::OnShowAd(std::string_view placement, Action callback) {
    if (GetChannel()) {
        if (callback) callback();
        return;
    }
    // Without a ready video the player gets a sound and a tip, and the callback is dropped unpaid.
    if (!CheckAdReady(placement)) {
        SoundGroups::Play("Refuse");
        return ShowTip("沒有视频广告");
    }
    OnTjCustom("ad_video_ready", "ad_pos", placement);
    auto onResult = [self = Ref<OVRAManager>(this), callback](AdResult result, const AdResultRecord& record) {
        if (result != AdResult::Success || !callback) return;
        const FrameScope reward;  // it may come between frames, and is written once
        callback();
        // The reward is paid even if the bridge is gone by now; only the quiet time and the extra
        // gems depend on it.
        if (self) self->OnVideoPaid(record.playAgain);
    };
    Service<RegionalPublisher>().OpenAd(placement, std::move(onResult));
}

void OVRAManager::OnVideoPaid(bool playAgain) {
    canShowAdPlaque = false;
    After(QUIET_SECONDS_AFTER_VIDEO, [this] { TimeTOCanShow(); });
    // These gems come on top of whatever the callback has just paid.
    if (playAgain) GameManager::Instance()->AddGems(PLAY_AGAIN_GEMS);
}

void OVRAManager::CheckAdReady(Ref<Object> videoIcon) {
    // Only the exact answer "0" hides the icon; any other value shows it.
    SetShown(videoIcon, Service<RegionalPublisher>().ServerSwitch("vlogo") != "0");
}

void OVRAManager::CheckAdReady(std::string_view placement, Ref<Object> button, Ref<Object> videoIcon) {
    CheckAdReady(videoIcon);
    // A channel without ads counts as ready, since OnShowAd pays there without a video. Unlike the
    // icon, the button must not be empty.
    button->SetActive(CheckAdReady(placement) || GetChannel());
}

bool OVRAManager::CheckAdReady(std::string_view placement) const {
    return Service<RegionalPublisher>().IsVideoReady(placement);
}

Routine OVRAManager::DelayInvoke() {
    co_await Seconds(1);
    instance()->OnShowMSG();
}

Routine OVRAManager::DelayHideAdBannerInvoke() {
    co_await Seconds(0.2f);
    HideAdBanner();
}

Routine OVRAManager::DelayInvokeHideMSG() {
    // Closes the ad alone: unlike OnHideMSG, this neither hides m_bottomHT nor brings the banner
    // back.
    co_await Seconds(0.5f);
    Service<RegionalPublisher>().CloseAd(VideoData::load_msg);
}

}  // namespace Vostrel
