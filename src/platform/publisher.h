#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/math.h"
#include "platform/run_state.h"

namespace platform {

struct AdInfo {
    std::string placement;
};

struct VideoReward {
    std::string name;
    int amount = 1;
};

struct BannerRequest {
    enum class Size { Standard, Large };
    enum class Edge { Top, Bottom };

    Size size = Size::Standard;
    Edge edge = Edge::Bottom;
    std::string placement;
    Color background{0, 0, 0, 0};
};

enum class ResourceFlow { Source, Sink };

/// The publisher's kit, `Service<Publisher>()`: ads, analytics and remote values. Its events are raised on the main
/// loop, later than the request. The default is the offline stand-in.
class Publisher {
public:
    static std::unique_ptr<Publisher> MakeDefault();
    virtual ~Publisher() = default;

    virtual void RequestBanner(const BannerRequest& request) = 0;
    virtual void ShowBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    Event<const AdInfo&> bannerLoaded;
    Event<const AdInfo&> interstitialClosed;
    Event<const VideoReward&, const AdInfo&> rewarded;
    /// Ends every request for a video: after `rewarded` if it paid, and also when there was none to show.
    Event<const AdInfo&> rewardedVideoClosed;

    virtual void DesignEvent(std::string_view name, float value) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId) = 0;
    virtual void LevelStarted(std::string_view level) = 0;
    virtual void GameplayStarted() = 0;
    virtual void LevelCompleted() = 0;
    virtual void LevelFailed() = 0;
    virtual void TutorialStep(std::string_view name) = 0;

    virtual bool IsRemoteInitialised() const = 0;
    /// `fallback` when the key is absent.
    virtual bool RemoteBool(std::string_view key, bool fallback) const = 0;
    virtual int RemoteInt(std::string_view key, int fallback) const = 0;
    virtual double RemoteDouble(std::string_view key, double fallback) const = 0;
};

/// The second analytics service, `Service<Analytics>()`. The default is the offline stand-in.
class Analytics {
public:
    static std::unique_ptr<Analytics> MakeDefault();
    virtual ~Analytics() = default;

    virtual void Start() = 0;
    virtual void DesignEvent(std::string_view name) = 0;
};

}  // namespace platform
