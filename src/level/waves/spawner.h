#pragma once

#include <optional>
#include <vector>

#include "kit/timers/waits.h"
#include "level/waves/spawn_data.h"
#include "platform/random.h"

namespace Vostrel {

class LevelHandler;
class Unit;

namespace Spawner {
class SpawnSign;
class UnitSpawnerProfilSO;
}  // namespace Spawner

/// A line that enemies appear on.
class EnemySpawner_SpawnPoint : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Object> position;  // the line runs along its right axis
    Ref<Spawner::SpawnSign> spawSign;
    float extent = 0;  // half the line's length
};

}  // namespace Vostrel

namespace Vostrel::Spawner {

/// Plays a slot's wave plan, and reports the win when the last enemy is gone. While it plays, the shared random
/// generator runs on the slot's seed, so that a retry meets the same enemies.
class Spawner : public Component, public Waits<Spawner> {
public:
    using SpawnPoints = std::vector<Ref<EnemySpawner_SpawnPoint>>;

    Spawner() : Waits(WaitClock::Game) {}

    void Describe(Fields& f) override;

    /// Also draws the seed, and takes the enemy types from the slot's town profile.
    void SetSpawnData(SpawnData data, SpawnPoints spawnpoints);
    void StartSpawning();
    /// Ends the playback and drops a win that is not yet reported. The enemies stay.
    void Stop();
    /// Until the playback ends.
    void ForceNextSpawnsWithHardDamages() { nextSpawnAreHighDamages = true; }
    void OnUnitDespawn();
    /// In game time.
    using Waits::WaitForExecute;

    /// The level that the enemies have.
    virtual int GetCurrentLevel() const;
    /// Throws when the slot's ground has none.
    const SpawnPoints& GetSpawnPoints();
    SpawnData& GetSpawnData() { return spawnData; }
    const std::vector<Ref<UnitSpawnerProfilSO>>& GetUnitsWeight() const { return unitsWeight; }
    bool IsSpawning() const { return isSpawning; }
    float StartSpawnTime() const { return startSpawnTime; }
    /// Those alive and those still to come.
    int RemainingUnits() const { return remainingUnits; }

    Event<> onStartSpawn;
    /// Raised by `Stop`: the attempt is over, whatever its end.
    Event<> onStopSpawn;
    Event<> onLevelClear;

    Ref<LevelHandler> handler;
    Ref<Object> destination;  // where the enemies walk to

private:
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    bool IsDue(float startTime) const;
    void StartCohort(Cohort& cohort);
    void RunCohort(Cohort& cohort);
    void LeaveCohort(Wave& wave);
    void EndWave(Wave& wave);
    void EndPlayback();
    void SpawnEnemy(const EnemySpawner_SpawnPoint& point);
    void PayLoot(Ref<Unit> unit);
    std::optional<int> GetRandomWeightedIndex() const;

    SpawnData spawnData;
    SpawnPoints spawnPoints;
    std::vector<Ref<UnitSpawnerProfilSO>> unitsWeight;
    int seed = 0;
    std::optional<Generator> originalRandomState;

    bool isSpawning = false;
    bool levelIsEnding = false;
    bool nextSpawnAreHighDamages = false;
    float startSpawnTime = 0;
    int remainingUnits = 0;
    int unitSpawned = 0;
    RoutineHandle pendingWin;

    int spawnWaveIndex = 0;
    int spawnCohortIndex = 0;
    Ref<EnemySpawner_SpawnPoint> currentCohortSpawnPoint;
    int currentCohortSpawnCounter = 0;
    float currentCohortSpawnRate = 0;  // seconds between two enemies
    float spawnTimer = 0;
    float totalCohortTimeElapsed = 0;
};

}  // namespace Vostrel::Spawner
