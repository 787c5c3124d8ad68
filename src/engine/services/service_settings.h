#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/asset.h"

namespace engine {

/// What the offline stand-in answers, from data/services.json. A placement that is not listed never shows.
class ServiceSettings : public platform::Asset {
public:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    void Describe(platform::Fields& f) override;

    std::string channel = "offline";
    bool hasExitDialog = false;
    Table<std::string> switches, channelValues, gameConfig;

    bool remoteInitialised = false;
    Table<bool> remoteSwitches;
    Table<double> remoteNumbers;

    std::vector<std::string> videos, banners, nativeAds;
    Table<int> interstitials;  // each with the first level at which it is allowed
};

}  // namespace engine
