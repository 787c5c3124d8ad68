#include <fmt/core.h>

#include "engine/services/event_log.h"
#include "engine/services/stand_in.h"
#include "platform/publisher.h"

namespace engine {

namespace {

// Both the name looked up in the settings and the key of the placeholder, so DestroyBanner removes
// what ShowBanner placed.
constexpr std::string_view BANNER = "publisher_banner";

class OfflinePublisher : public Publisher {
public:
    void RequestBanner(const BannerRequest&) override {
        if (Lists(settings->banners, BANNER)) standIn.Later([this] { bannerLoaded({std::string(BANNER)}); });
    }
    void ShowBanner() override { standIn.Place("banner", BANNER); }
    void DestroyBanner() override { standIn.Remove(BANNER); }

    void ShowInterstitial(std::string_view placement) override {
        // An interstitial that is not listed brings neither a card nor interstitialClosed.
        if (!settings->interstitials.contains(placement)) return;
        // AdInfo owns a copy of the placement, as the view may be gone when the card closes.
        standIn.ShowCard("interstitial", [this, ad = AdInfo{std::string(placement)}](bool) { interstitialClosed(ad); });
    }

    void ShowRewardedVideo(std::string_view placement) override {
        // The reward is raised before the close, and only for a video watched to its end, so a
        // handler of rewardedVideoClosed can rely on the reward having been announced.
        const auto finish = [this, ad = AdInfo{std::string(placement)}](bool watched) {
            if (watched) Guard({}, [&] { rewarded({ad.placement}, ad); });
            rewardedVideoClosed(ad);
        };
        if (Lists(settings->videos, placement)) {
            standIn.ShowCard("video", finish);
        } else {
            // A video that is not listed still gets its close, as one not watched, so a caller
            // waiting for the end of the video goes on.
            standIn.Later([finish] { finish(false); });
        }
    }

    void DesignEvent(std::string_view name, float value) override {
        RecordEvent(fmt::format("publisher design {} = {}", name, value));
    }
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override {
        const char* direction = flow == ResourceFlow::Source ? "source" : "sink";
        RecordEvent(fmt::format("publisher {} {} {} ({}, {})", direction, amount, currency, itemType, itemId));
    }
    void LevelStarted(std::string_view level) override {
        RecordEvent(fmt::format("publisher level started {}", level));
    }
    void GameplayStarted() override { RecordEvent("publisher gameplay started"); }
    void LevelCompleted() override { RecordEvent("publisher level completed"); }
    void LevelFailed() override { RecordEvent("publisher level failed"); }
    void TutorialStep(std::string_view name) override { RecordEvent(fmt::format("publisher tutorial {}", name)); }

    bool IsRemoteInitialised() const override { return settings->remoteInitialised; }
    bool RemoteBool(std::string_view key, bool fallback) const override {
        return ValueOr(settings->remoteSwitches, key, fallback);
    }
    // Remote numbers share one table of doubles. An int fallback passes through double without
    // loss.
    int RemoteInt(std::string_view key, int fallback) const override { return ToInt(RemoteDouble(key, fallback)); }
    double RemoteDouble(std::string_view key, double fallback) const override {
        return ValueOr(settings->remoteNumbers, key, fallback);
    }

private:
    // Declared before settings, which is initialised from it; members are initialised in the order
    // of their declaration.
    StandIn& standIn = TheStandIn();
    Ref<ServiceSettings> settings = standIn.settings;
};

class OfflineAnalytics : public Analytics {
public:
    void Start() override { RecordEvent("analytics started"); }
    void DesignEvent(std::string_view name) override { RecordEvent(fmt::format("analytics design {}", name)); }
};

}  // namespace

}  // namespace engine

namespace platform {

std::unique_ptr<Publisher> Publisher::MakeDefault() { return std::make_unique<engine::OfflinePublisher>(); }
std::unique_ptr<Analytics> Analytics::MakeDefault() { return std::make_unique<engine::OfflineAnalytics>(); }

}  // namespace platform
