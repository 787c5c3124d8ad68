/*
 * Loads the levels around the saved one, hands them to MapUIManager and aims the map camera.
 * SpawnMapLevels queues the loads and waits until the scenes are in, because the badges are placed
 * on objects inside them. DisableMap later unloads the map and the neighbours using the same list
 * of levels.
 */
#include "screens/map/map_manager.h"

#include <algorithm>
#include <set>

#include "kit/flow/level_generator.h"
#include "kit/flow/loader.h"
#include "kit/save/save_manager.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/run_state.h"
#include "screens/map/map_ui_manager.h"
#include "screens/map/stage_item.h"

namespace TRAMELGameKit {

namespace {

constexpr int NEIGHBOURS = 2;
constexpr float RETURN_DELAY = 1.5f;

struct MapVisits {
    bool isFirst = true;
};

const LevelGenerator& Levels() { return *Loader::Instance()->GetLevelGenerator(); }

}  // namespace

void MapManager::Describe(Fields& f) {
    f("vCamMap", vCamMap);
    f("vCamMapStart", vCamMapStart);
}

bool& MapManager::IsFirstLoad() { return RunState<MapVisits>().isFirst; }

Routine MapManager::SpawnMapLevels() {
    const int saved = SavedLevel();
    for (int offset = -NEIGHBOURS; offset <= NEIGHBOURS; ++offset) {
        // The sum is made in double, so a saved level near the limit of int does not overflow.
        const int level = ToInt(static_cast<double>(saved) + offset);
        // Saved level 5 gives 3 to 7, while saved level 1 gives only 1 to 3.
        if (level < 1) continue;
        mapLevelNumberSpawned.push_back(level);
        mapSceneLevelsSpawned.push_back(Levels().GetSceneLevelNumber(level));
        Loader::Instance()->LoadLevel(level);
    }
    co_await NextFrame();
    co_await Until([this] { return AreLevelsLoaded(); });
    OnMapLevelsSpawned();
}

bool MapManager::AreLevelsLoaded() const {
    return std::ranges::all_of(mapLevelNumberSpawned, [](int level) {
        const std::string scene = Levels().SceneOfLevel(level);
        // A scene that does not exist counts as loaded, or the wait would never end.
        return Scenes::IsLoaded(scene) || !Scenes::Exists(scene);
    });
}

void MapManager::OnMapLevelsSpawned() {
    MapUIManager::Instance()->SpawnUI(mapLevelNumberSpawned, IsFirstLoad() ? 0 : RETURN_DELAY);
    // Must follow SpawnUI, which sets the CurrentStage that the camera follows.
    InitCams();
}

void MapManager::InitCams() {
    // There is no current stage when the saved level has no slot; the camera then keeps its
    // targets but is still switched on.
    if (const Ref<StageItem> stage = MapUIManager::Instance()->CurrentStage) {
        vCamMap->follow = stage->Owner();
        vCamMap->lookAt = stage->Owner();
    }
    SwitchToMainVCam();
}

void MapManager::SwitchToMainVCam() {
    vCamMapStart->Owner().SetActive(false);
    vCamMap->Owner().SetActive(true);
}

void MapManager::DisableMap() {
    const Ref<Loader> loader = Loader::Instance();
    loader->UnloadMapModel();
    loader->UnloadMapScene();
    // Levels that loop share a scene, and the saved level's must stay.
    std::set<int> handled{Levels().GetSceneLevelNumber(SavedLevel())};
    for (const int level : mapLevelNumberSpawned) {
        // insert reports false for a scene number already in the set, so a scene shared by levels
        // 3 and 7 is unloaded once, and the saved level's scene not at all.
        if (handled.insert(Levels().GetSceneLevelNumber(level)).second) loader->UnloadLevel(level);
    }
}

}  // namespace TRAMELGameKit
