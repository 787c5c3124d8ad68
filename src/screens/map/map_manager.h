#pragma once

#include <vector>

#include "kit/core/singleton.h"
#include "kit/timers/waits.h"

namespace platform {
class VirtualCamera;
}

namespace TRAMELGameKit {

/// The level map: it loads the scenes of the saved level and its neighbours, and frames the saved one.
class MapManager : public Singleton<MapManager>, public Waits<MapManager> {
public:
    MapManager() : Waits(WaitClock::Game) {}
    void Describe(Fields& f) override;

    /// False once the player has come back to the map; its badges then wait for the camera.
    static bool& IsFirstLoad();

    void SwitchToMainVCam();
    /// Unloads the map, and every level but the saved one.
    void DisableMap();
    using Waits::WaitNextFrameToExecute;
    using Waits::WaitToExecute;

    std::vector<int> mapLevelNumberSpawned;
    std::vector<int> mapSceneLevelsSpawned;  // the scene number of each

private:
    void Started() override { StartRoutine(SpawnMapLevels()); }
    Routine SpawnMapLevels();
    bool AreLevelsLoaded() const;
    void OnMapLevelsSpawned();
    void InitCams();

    Ref<VirtualCamera> vCamMap, vCamMapStart;
};

}  // namespace TRAMELGameKit
