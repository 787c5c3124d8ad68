#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/core/singleton.h"
#include "kit/timers/waits.h"

namespace platform {
class VirtualCamera;
}

namespace Vostrel {

class UpgradePlatform;

/// The upgrade stage: a platform for each unit, and the camera that shows them.
class UpgradeManager : public Singleton<UpgradeManager>, public Waits<UpgradeManager> {
public:
    UpgradeManager() : Waits(WaitClock::Game) {}
    void Describe(Fields& f) override;

    void EnableUpgradeCamera(bool enabled);
    void MoveScene(Vec3 position, Quat rotation);
    void StartUpgradeToMapTransition();
    /// Throws for a unit without a platform.
    Ref<UpgradePlatform> GetPlatform(std::string_view name) const;
    using Waits::WaitNextFrameToExecute;
    using Waits::WaitToExecute;

    static inline Event<> OnLevelToUpgradeTransition;

private:
    void Created() override;

    std::vector<Ref<UpgradePlatform>> upgradePlatforms;
    std::map<std::string, Ref<UpgradePlatform>, std::less<>> upgradePlatformDictionary;
    Ref<VirtualCamera> vCamUpgrade;
    Ref<Object> scenePivot;
};

}  // namespace Vostrel
