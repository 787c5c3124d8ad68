/*
 * Ties the keys of data/services.json to the members that the offline publishers read. Each key is
 * spelled like its member, and a key renamed here must be renamed in the data as well.
 */
#include "engine/services/service_settings.h"

#include "platform/fields.h"

namespace engine {

void ServiceSettings::Describe(platform::Fields& f) {
    f("channel", channel);
    f("hasExitDialog", hasExitDialog);
    f("switches", switches);
    f("channelValues", channelValues);
    f("gameConfig", gameConfig);
    f("remoteInitialised", remoteInitialised);
    f("remoteSwitches", remoteSwitches);
    f("remoteNumbers", remoteNumbers);
    f("videos", videos);
    f("banners", banners);
    f("nativeAds", nativeAds);
    f("interstitials", interstitials);
}

}  // namespace engine
