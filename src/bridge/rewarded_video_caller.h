#pragma once

#include "kit/namespaces.h"
#include "platform/publisher.h"

namespace Vostrel {

/// Whatever asks for a rewarded video. `AdsManager` stops calling it when its video is over, paid or not.
class IRewardedVideoCaller {
public:
    virtual ~IRewardedVideoCaller() = default;

    /// The video was watched: pay its reward.
    virtual void OnRewardedVideoEnded(const VideoReward& videoReward, const AdInfo& adInfo) = 0;
    /// No video could be requested, for lack of a connection.
    virtual void OnRewardedVideoFailed() = 0;
};

}  // namespace Vostrel
