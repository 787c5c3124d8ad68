/*
 * Holds the wave plan of a level and works out the values that follow from it. A plan comes about
 * in one of two ways: the `SpawnData` constructor draws totals for a generator to divide into
 * waves, or `SpawnDataSO::Loaded` adds the totals and start times to a hand-made list of cohorts.
 * Both leave `totalSpawn` filled in, which `GetTotalEnergy` relies on.
 */
#include "level/waves/spawn_data.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/random.h"

namespace Vostrel::Spawner {

void SpawnGeneratorSettings::Describe(Fields& f) {
    f("targetMinWaveDuration", targetMinWaveDuration).Above(0);
    f("maxWaveDuration", maxWaveDuration).Above(0);
    f("minWaveDurationDistribution", minWaveDurationDistribution).AtLeast(0).AtMost(1);
    f("targetMinCohortDuration", targetMinCohortDuration).Above(0);
    f("minCohortDurationDistribution", minCohortDurationDistribution).AtLeast(0).AtMost(1);
    f("maxDelayBetweenWave", maxDelayBetweenWave).AtLeast(0);
    f("maxDelayBetweenCohort", maxDelayBetweenCohort).AtLeast(0);
    f("minSpawnCountWaveDistributionFactor", minSpawnCountWaveDistributionFactor).AtLeast(0).AtMost(1);
    f("minSpawnCountCohortDistributionFactor", minSpawnCountCohortDistributionFactor).AtLeast(0).AtMost(1);
    f("maxCohortSpawnCount", maxCohortSpawnCount).Above(0);
    f("cohortSizeTendency", cohortSizeTendency).AtLeast(0).AtMost(1);
    f("minSpawCountOverLevels", minSpawCountOverLevels).NotEmpty();
    f("maxSpawCountOverLevels", maxSpawCountOverLevels).NotEmpty();
    f("minPerEnemySpanwDuration", minPerEnemySpanwDuration).AtLeast(0);
    f("maxPerEnemySpanwDuration", maxPerEnemySpanwDuration).AtLeast(0);
    f("targetTimeBetweenUnitSpawn", targetTimeBetweenUnitSpawn).AtLeast(0);
}

// `startTime` and the playback marks are not fields of the file, since they are worked out or set
// later.
void Cohort::Describe(Fields& f) {
    f("spawnCount", spawnCount).Above(0);
    f("duration", duration).Above(0);
    f("startDelay", startDelay).AtLeast(0);
}

void Wave::Describe(Fields& f) {
    f("startDelay", startDelay).AtLeast(0);
    f("cohorts", cohorts).NotEmpty();
}

int Wave::GetCohortTotalSpawn() const {
    int total = 0;
    for (const Cohort& cohort : cohorts) total += cohort.spawnCount;
    return total;
}

float Wave::GetCohortTotalDuration() const {
    float total = 0;
    for (const Cohort& cohort : cohorts) total += cohort.GetTotalDuration();
    return total;
}

// Reads `startTime`, so the wave's own start must be set first. For a wave that starts at 10, with
// one cohort of 3 seconds and another of 2 seconds after a delay of 1, the cohorts start at 10 and
// at 13 + 1 = 14.
void Wave::RefreshCohortStartDelay() {
    float time = startTime;
    for (Cohort& cohort : cohorts) {
        cohort.ForceStartTime(time + cohort.startDelay);
        time += cohort.GetTotalDuration();
    }
}

SpawnData::SpawnData(int level, Ref<SpawnGeneratorSettings> settings) : settings(settings), level(level) {
    const float fewest = settings->minSpawCountOverLevels.Evaluate(static_cast<float>(level));
    const float most = settings->maxSpawCountOverLevels.Evaluate(static_cast<float>(level));
    // Drawn before the seconds per enemy; swapping the two draws would change the plan that a seed
    // gives. 60 enemies at 0.3 seconds each make a plan of 18 seconds.
    totalSpawn = FloorToInt(Random().Range(fewest, most));
    const float secondsEach = Random().Range(settings->minPerEnemySpanwDuration, settings->maxPerEnemySpanwDuration);
    totalSpawnDuration = secondsEach * static_cast<float>(totalSpawn);
}

void SpawnData::Describe(Fields& f) {
    f("settings", settings);
    f("level", level);
    f("waves", waves).NotEmpty();
}

// Rounds the price of the fighters up to a full ten before the bonus is added. 50 enemies give 50
// / 3 * 1.5 = 25 fighters; at a price of 5 they cost 125, which becomes 130. The minimum applies
// to the sum, so a small level can absorb the bonus: 30 plus a bonus of 20 still gives 80. Level 1
// ignores both price and bonus.
float SpawnData::GetTotalEnergy(int meleeInGamePrice, int bonusEnergy) const {
    if (level == 1) return TUTO_ENERGY;
    const float fighters = static_cast<float>(totalSpawn) / UNIT_STRENGTH_RATIO * ENEMY_CROWD_BONUS;
    const float tens = std::ceil(fighters * static_cast<float>(meleeInGamePrice) / 10);
    return std::max<float>(MIN_ENERGY, tens * 10 + static_cast<float>(bonusEnergy));
}

// Counts, delays and start times stay, so the same plan can be played again.
void SpawnData::Clear() {
    for (Wave& wave : waves) {
        wave.haveStart = wave.haveEnd = false;
        for (Cohort& cohort : wave.cohorts) cohort.haveStart = cohort.haveEnd = false;
    }
}

void SpawnData::UpdatePrebuildValue() {
    totalSpawn = 0;
    totalSpawnDuration = 0;
    for (const Wave& wave : waves) {
        totalSpawn += wave.GetCohortTotalSpawn();
        totalSpawnDuration += wave.startDelay + wave.GetCohortTotalDuration();
    }
}

void SpawnDataSO::Describe(Fields& f) {
    f("data", data);
    if (!f.Has("data")) f.Refuse("data", "must be given");
}

// The order matters: a wave's duration comes from its cohorts, its start from the waves before it,
// and the cohorts' starts from the wave's start. `time` moves on by delay plus duration, so it is
// where the wave ends.
void SpawnDataSO::Loaded() {
    float time = 0;
    for (Wave& wave : data.waves) {
        wave.RefreshSpawnCount();
        wave.RefreshDuration();
        wave.RefreshStartDelay(time + wave.startDelay);
        wave.RefreshCohortStartDelay();
        time += wave.GetTotalDuration();
    }
    data.UpdatePrebuildValue();
}

}  // namespace Vostrel::Spawner
