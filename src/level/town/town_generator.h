#pragma once

#include <vector>

#include "kit/core/singleton.h"
#include "platform/template.h"

namespace Vostrel {

class LevelHandler;

namespace Procedural {
class TownProfilSO;
}

namespace Spawner {
class SpawnDataSO;
class SpawnGeneratorSettings;
struct SpawnData;
}  // namespace Spawner

/// The town: level slots laid end to end under this object. Only the current one is active, and the one just won until
/// the next level starts.
class TownGenerator : public Singleton<TownGenerator> {
public:
    void Describe(Fields& f) override;

    /// Builds the town that holds the saved level, and returns that level's slot.
    Ref<LevelHandler> GenerateLevels();
    void ClearGeneration();

    void Notify_LevelStart();
    /// Moves on to the next slot, or to a new town.
    void Notify_LevelComplete();

    int CurrentLevelIndex = 0;
    Ref<LevelHandler> CurrentLevel;
    Ref<LevelHandler> LastLevel;
    std::vector<Ref<LevelHandler>> AllLevels;

    int townLevelCount = 10;
    Ref<Procedural::TownProfilSO> townProfil;
    Ref<Spawner::SpawnGeneratorSettings> spawnGeneratorSettings;

private:
    Ref<LevelHandler> CreateSlot(int index, int startLevel);
    Spawner::SpawnData PlanFor(int index, int startLevel) const;
    void SetSpawnDataToLevel(int index, int startLevel);
    void SetupLevel(int index);
    void EnableFirstPlayLevel();
    void UpdateCurrentLevel();
    void MoveFrontierToCurrent();

    Ref<Template> levelPivotPrefab;
    Ref<Template> firstLevelPrefab;  // the slot of level 1, which has its street built in
    Ref<Object> frontier;
    Ref<Spawner::SpawnDataSO> defaultFallbackData;
    std::vector<Ref<Spawner::SpawnDataSO>> prebuiltData;  // for the first slots of the town that starts at their level
};

/// The slot of the level that is played now, or next.
LevelHandler& CurrentSlot();

}  // namespace Vostrel
