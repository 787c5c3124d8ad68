#pragma once

#include <vector>

#include "kit/namespaces.h"
#include "platform/asset.h"
#include "platform/curve.h"

/// Times are seconds of game time; start times count from the start of the plan.
namespace Vostrel::Spawner {

/// What shapes the generated plans.
class SpawnGeneratorSettings : public Asset {
public:
    void Describe(Fields& f) override;

    float targetMinWaveDuration = 5;  // no plan can be made that is shorter than this
    float maxWaveDuration = 20;
    float targetMinCohortDuration = 1;
    float maxDelayBetweenWave = 5;
    float maxDelayBetweenCohort = 2;

    // The part of an even share that every wave or cohort gets at least.
    float minWaveDurationDistribution = 0.5f;
    float minCohortDurationDistribution = 0.5f;
    float minSpawnCountWaveDistributionFactor = 0.5f;
    float minSpawnCountCohortDistributionFactor = 0.5f;

    int maxCohortSpawnCount = 20;
    float cohortSizeTendency = 0.5f;  // 0 gives many small cohorts, 1 a few large ones
    Curve minSpawCountOverLevels;
    Curve maxSpawCountOverLevels;
    float minPerEnemySpanwDuration = 0.2f;
    float maxPerEnemySpanwDuration = 0.4f;
    float targetTimeBetweenUnitSpawn = 0.025f;  // within a cohort
};

/// Enemies that enter together, from one spawn point.
struct Cohort {
    void Describe(Fields& f);

    float GetTotalDuration() const { return startDelay + duration; }
    void ForceStartTime(float time) { startTime = time; }

    int spawnCount = 0;
    float duration = 0;
    float startDelay = 0;
    float startTime = 0;
    bool haveStart = false;
    bool haveEnd = false;
};

struct Wave {
    void Describe(Fields& f);

    float GetTotalDuration() const { return startDelay + duration; }
    int GetCohortCount() const { return static_cast<int>(cohorts.size()); }
    void GenerateCohort(int lenght) { cohorts.assign(lenght, {}); }

    int GetCohortTotalSpawn() const;
    float GetCohortTotalDuration() const;
    void RefreshSpawnCount() { spawnCount = GetCohortTotalSpawn(); }
    void RefreshDuration() { duration = GetCohortTotalDuration(); }
    void RefreshStartDelay(float time) { startTime = time; }
    /// Lays the cohorts end to end from the wave's start, each after its own delay.
    void RefreshCohortStartDelay();

    int spawnCount = 0;
    float startDelay = 0;
    float duration = 0;
    float startTime = 0;
    bool haveStart = false;
    bool haveEnd = false;
    std::vector<Cohort> cohorts;
};

/// The wave plan of one level. Playback marks its waves and cohorts.
struct SpawnData {
    static constexpr int MIN_ENERGY = 80;
    static constexpr int TUTO_ENERGY = 80;
    static constexpr float UNIT_STRENGTH_RATIO = 3;
    static constexpr float ENEMY_CROWD_BONUS = 1.5f;

    SpawnData() = default;
    /// Draws the number of enemies and the duration; there are no waves yet.
    SpawnData(int level, Ref<SpawnGeneratorSettings> settings);
    void Describe(Fields& f);

    /// The energy that the level starts with.
    float GetTotalEnergy(int meleeInGamePrice, int bonusEnergy) const;
    int GetWaveCount() const { return static_cast<int>(waves.size()); }
    void GenerateWaves(int lenght) { waves.assign(lenght, {}); }
    /// Takes the playback marks off.
    void Clear();
    /// Works the totals out from the cohorts.
    void UpdatePrebuildValue();

    Ref<SpawnGeneratorSettings> settings;
    int level = 0;
    int totalSpawn = 0;
    float totalSpawnDuration = 0;
    std::vector<Wave> waves;
};

/// A hand-made plan. Its file gives the cohorts; the totals and start times follow from them.
class SpawnDataSO : public Asset {
public:
    void Describe(Fields& f) override;
    void Loaded() override;

    SpawnData data;
};

}  // namespace Vostrel::Spawner
