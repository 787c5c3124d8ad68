#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/run_state.h"

namespace platform {

enum class AdResult { NotReady = -1, Success = 0, Failed = 1 };

struct AdResultRecord {
    bool playAgain = false;
};

/// The regional publisher's kit, `Service<RegionalPublisher>()`. Queries answer at once; handlers are called later, on
/// the main loop. The default is the offline stand-in.
class RegionalPublisher {
public:
    using AdHandler = std::function<void(AdResult, const AdResultRecord&)>;
    using Attributes = std::map<std::string, std::string>;
    enum class Timing { AtOnce, WhenLoaded };

    static std::unique_ptr<RegionalPublisher> MakeDefault();
    virtual ~RegionalPublisher() = default;

    /// The store or device maker that the game came through.
    virtual std::string ChannelId() const = 0;
    /// These three are empty for an unknown key.
    virtual std::string ServerSwitch(std::string_view key) const = 0;
    virtual std::string ChannelValue(std::string_view key) const = 0;
    virtual std::string GameConfigValue(std::string_view key) const = 0;
    /// Answers through `onGameConfig`.
    virtual void LoadGameConfig(bool refresh) = 0;
    std::function<void(bool success)> onGameConfig;

    /// An interstitial, a banner or a rewarded video: the placement decides. `onResult` may be empty.
    virtual void OpenAd(std::string_view placement, AdHandler onResult) = 0;
    /// Inside the canvas rectangle of `anchor`, which may be empty.
    virtual void OpenNativeAd(std::string_view placement, Ref<Object> anchor, Timing timing) = 0;
    virtual void CloseAd(std::string_view placement) = 0;
    virtual bool IsAllowedAtLevel(std::string_view placement, int level) const = 0;
    virtual bool IsVideoReady(std::string_view placement) const = 0;

    virtual void CustomEvent(std::string_view id, const Attributes& attributes) = 0;
    virtual void LevelStarted(std::string_view level) = 0;
    virtual void LevelFinished(std::string_view level, std::string_view score) = 0;
    virtual void LevelFailed(std::string_view level, std::string_view score) = 0;

    /// Whether an ad or a dialog fills the screen, and takes the back key for itself.
    virtual bool IsCoveringScreen() const = 0;
    virtual bool HasExitDialog() const = 0;
    virtual void OpenExitDialog() = 0;
    virtual void OpenMoreGames() = 0;
    virtual void OpenUserAgreement() = 0;
    virtual void OpenPrivacyPolicy() = 0;
    virtual void Quit() = 0;
};

}  // namespace platform
