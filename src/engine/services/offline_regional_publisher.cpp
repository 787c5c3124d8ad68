#include <fmt/core.h>

#include "engine/services/ad_card.h"
#include "engine/services/event_log.h"
#include "engine/services/stand_in.h"
#include "platform/application.h"
#include "platform/regional_publisher.h"
#include "platform/scenes.h"

namespace engine {

namespace {

class OfflineRegionalPublisher : public RegionalPublisher {
public:
    std::string ChannelId() const override { return settings->channel; }
    // As in the two lookups below, a key that is not in the table gives an empty string.
    std::string ServerSwitch(std::string_view key) const override { return ValueOr(settings->switches, key); }
    std::string ChannelValue(std::string_view key) const override { return ValueOr(settings->channelValues, key); }
    std::string GameConfigValue(std::string_view key) const override { return ValueOr(settings->gameConfig, key); }

    void LoadGameConfig(bool) override {
        standIn.Later([this] {
            // The handler is read when the answer is due, so one set after the request is still
            // called. The copy keeps it alive if it replaces onGameConfig while it runs. It is
            // told whether the table has any entries.
            if (const auto handler = onGameConfig) handler(!settings->gameConfig.empty());
        });
    }

    // The lists are tried in order, so a placement listed under both videos and interstitials
    // plays as a video. The handler may be empty.
    void OpenAd(std::string_view placement, AdHandler onResult) override {
        const auto answer = [onResult](AdResult result) {
            if (onResult) onResult(result, {});
        };
        if (IsVideoReady(placement)) {
            standIn.ShowCard("video",
                             [answer](bool watched) { answer(watched ? AdResult::Success : AdResult::Failed); });
        } else if (settings->interstitials.contains(placement)) {
            // An interstitial has nothing to complete, so it counts as a success however it was
            // closed.
            standIn.ShowCard("interstitial", [answer](bool) { answer(AdResult::Success); });
        } else {
            const bool isBanner = Lists(settings->banners, placement);
            if (isBanner) standIn.Place("banner", placement);
            // Queued after the placeholder, so a new banner is there before its success is
            // reported. A placement in none of the lists is answered with NotReady.
            standIn.Later([answer, isBanner] { answer(isBanner ? AdResult::Success : AdResult::NotReady); });
        }
    }

    void OpenNativeAd(std::string_view placement, Ref<Object> anchor, Timing) override {
        if (anchor && Lists(settings->nativeAds, placement)) standIn.Place("native_ad", placement, anchor);
    }

    void CloseAd(std::string_view placement) override { standIn.Remove(placement); }

    bool IsAllowedAtLevel(std::string_view placement, int level) const override {
        // The listing is checked first because ValueOr gives 0 for an unknown placement, which
        // would allow it from level 0 on. With 5 in the table, level 4 is refused and level 5
        // allowed.
        return settings->interstitials.contains(placement) && level >= ValueOr(settings->interstitials, placement);
    }
    bool IsVideoReady(std::string_view placement) const override { return Lists(settings->videos, placement); }

    void CustomEvent(std::string_view id, const Attributes& attributes) override {
        std::string line = fmt::format("regional {}", id);
        // Attributes follow the id in the order of the container: id "shop" with item 3 gives
        // "regional shop item=3".
        for (const auto& [key, value] : attributes) line += fmt::format(" {}={}", key, value);
        RecordEvent(line);
    }
    void LevelStarted(std::string_view level) override { RecordEvent(fmt::format("regional level started {}", level)); }
    void LevelFinished(std::string_view level, std::string_view score) override {
        RecordEvent(fmt::format("regional level finished {} score={}", level, score));
    }
    void LevelFailed(std::string_view level, std::string_view score) override {
        RecordEvent(fmt::format("regional level failed {} score={}", level, score));
    }

    // Asks the scene instead of keeping a count, so the exit dialog covers the screen as much as
    // an ad does.
    bool IsCoveringScreen() const override { return bool(Scenes::Find<AdCard>()); }
    bool HasExitDialog() const override { return settings->hasExitDialog; }
    void OpenExitDialog() override {
        standIn.ShowCard("exit_dialog", [this](bool confirmed) {
            // The back key closes the card as not confirmed, and the game goes on.
            if (confirmed) Quit();
        });
    }
    void OpenMoreGames() override { Service<Application>().OpenPage("text/more_games.txt"); }
    void OpenUserAgreement() override { Service<Application>().OpenPage("text/user_agreement.txt"); }
    void OpenPrivacyPolicy() override { Service<Application>().OpenPage("text/privacy_policy.txt"); }
    void Quit() override { Service<Application>().Quit(); }

private:
    StandIn& standIn = TheStandIn();
    Ref<ServiceSettings> settings = standIn.settings;
};

}  // namespace

}  // namespace engine

std::unique_ptr<platform::RegionalPublisher> platform::RegionalPublisher::MakeDefault() {
    return std::make_unique<engine::OfflineRegionalPublisher>();
}
