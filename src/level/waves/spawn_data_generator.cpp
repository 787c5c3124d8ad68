/*
 * Draws a random wave plan for a level. `GenerateData` starts from the enemy count and duration
 * that `SpawnData` draws, chooses a number of waves, and splits both totals among them;
 * `GenerateCohorts` then does the same with each wave and its cohorts. Both levels share
 * `Partition` for the split and `CalculateDelays` for the pauses, which are cut out of the
 * durations and not added to them.
 */
#include "level/waves/spawn_data_generator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/random.h"

// The order of the draws is what fixes a plan for a seed.
namespace Vostrel::Spawner::SpawnDataGenerator {
namespace {

int AtLeastOne(float value) { return std::max(1, FloorToInt(value)); }

// Splits `total` into `count` random parts of at least `least`. A single part takes the whole
// total, even one below `least`, without a draw. There is no result when an even share is already
// below `least`.
template <class Number>
std::optional<std::vector<Number>> Partition(Number total, int count, Number least) {
    if (count == 1) return std::vector{total};
    const auto parts = static_cast<Number>(count);
    if (total / parts < least) return std::nullopt;
    if (total <= parts) return std::vector<Number>(count, least);

    std::vector<Number> result;
    Number sum = 0;
    for (int i = 0; i < count - 1; ++i) {
        // The upper bound holds back `least` for each part still to come. With a total of 20,
        // three parts and a least of 3, the first draw runs from 3 to 14; if it gives 8, the
        // second runs from 3 to 9; if that gives 5, the last part takes the remaining 7.
        result.push_back(Random().Range(least, total - sum - static_cast<Number>(count - 1 - i) * least));
        sum += result.back();
    }
    result.push_back(total - sum);
    return result;
}

/// Each part gets at least `leastShare` of an even one.
std::vector<float> RandomDurations(float total, int count, float leastShare) {
    // Rounded down to whole seconds, but not below one: 18 seconds in 4 parts with a share of 0.5
    // give 2.25, so 2.
    const auto least = static_cast<float>(AtLeastOne(leastShare * (total / static_cast<float>(count))));
    return GetSummOfFloat(total, count, least).value_or(std::vector<float>(count, least));
}

std::vector<int> RandomSpawnCounts(int total, int count, float leastShare) {
    const int evenShare = total / count;
    // Keeps every part above zero: 2 enemies over 3 cohorts have an even share of 0, so the split
    // fails and each cohort gets 1.
    const int least = AtLeastOne(leastShare * static_cast<float>(evenShare));
    return GetSummOf(total, count, least).value_or(std::vector<int>(count, least));
}

/// Takes a delay out of every duration but the first.
std::vector<float> CalculateDelays(std::vector<float>& durations, float shortestDuration, float longestDelay) {
    std::vector<float> delays(durations.size());
    for (std::size_t i = 1; i < durations.size(); ++i) {
        // A duration of 12 with a shortest of 5 draws from 0 to 7, and a longest delay of 5 caps
        // the result. Where the duration is below the shortest, the clamp turns the negative draw
        // into no delay.
        delays[i] = std::clamp(Random().Range(0.0f, durations[i] - shortestDuration), 0.0f, longestDelay);
        durations[i] -= delays[i];
    }
    return delays;
}

std::vector<float> GetRandomWaveDurations(const SpawnData& plan, int count) {
    return RandomDurations(plan.totalSpawnDuration, count, plan.settings->minWaveDurationDistribution);
}

std::vector<float> CalculateWaveDelay(const SpawnGeneratorSettings& settings, std::vector<float>& durations) {
    return CalculateDelays(durations, settings.targetMinWaveDuration, settings.maxDelayBetweenWave);
}

std::vector<int> GetRandomWaveSpawnCount(const SpawnData& plan, int count) {
    return RandomSpawnCounts(plan.totalSpawn, count, plan.settings->minSpawnCountWaveDistributionFactor);
}

std::vector<float> GetRandomCohortDurations(const SpawnGeneratorSettings& settings, const Wave& wave, int count) {
    return RandomDurations(wave.duration, count, settings.minCohortDurationDistribution);
}

std::vector<float> CalculateCohortDelay(const SpawnGeneratorSettings& settings, std::vector<float>& durations) {
    return CalculateDelays(durations, settings.targetMinCohortDuration, settings.maxDelayBetweenCohort);
}

std::vector<int> GetRandomCohortSpawnCount(const SpawnGeneratorSettings& settings, const Wave& wave, int count) {
    return RandomSpawnCounts(wave.spawnCount, count, settings.minSpawnCountCohortDistributionFactor);
}

int RandomWaveCount(const SpawnGeneratorSettings& settings, float duration) {
    // A plan of 24 seconds, with waves of 5 to 20 seconds, has room for at most 4 waves and needs
    // at least 1.
    const int most = GetMaxFactor(duration, settings.targetMinWaveDuration);
    if (most <= 0) {
        throw std::runtime_error(
            "You cant generate a spawn data shorter than a wave min duration, please reduce yor wave min duration, or "
            "up your spawn total duration");
    }
    return Random().Range(std::max(1, GetMaxFactor(duration, settings.maxWaveDuration)), most + 1);
}

int RandomCohortCount(const SpawnGeneratorSettings& settings, const Wave& wave) {
    const int byTime = GetMaxFactor(wave.duration, settings.targetMinCohortDuration);
    const int bySize =
        GetMaxFactor(static_cast<float>(wave.spawnCount), static_cast<float>(settings.maxCohortSpawnCount));
    // A tendency of 1 makes the share 0, which brings both limits to one cohort. At 0.5, a wave of
    // 10 seconds and 40 enemies, with cohorts of at least 1 second and 20 enemies at most, has
    // limits of 1 and 5.
    const float share = 1 - settings.cohortSizeTendency;
    return Random().Range(AtLeastOne(share * static_cast<float>(bySize)),
                          AtLeastOne(share * static_cast<float>(byTime)) + 1);
}

/// Lays the cohorts end to end from the wave's start, and returns the time at which they end.
float GenerateCohorts(const SpawnGeneratorSettings& settings, Wave& wave) {
    const int count = RandomCohortCount(settings, wave);
    auto durations = GetRandomCohortDurations(settings, wave, count);
    const auto delays = CalculateCohortDelay(settings, durations);
    const auto counts = GetRandomCohortSpawnCount(settings, wave, count);

    float time = wave.startTime;
    wave.GenerateCohort(count);
    for (int i = 0; i < count; ++i) {
        // The values go in by position, and `Cohort` has its duration before its delay, whereas
        // `Wave` has them the other way round. Reordering the fields of either would swap the two
        // without an error.
        wave.cohorts[i] = {counts[i], durations[i], delays[i], time};
        time += wave.cohorts[i].GetTotalDuration();
    }
    return time;
}

}  // namespace

bool GenerateData(Ref<SpawnGeneratorSettings> settings, int targetLevel, SpawnData& generatedData) {
    SpawnData plan(targetLevel, settings);
    const int count = RandomWaveCount(*settings, plan.totalSpawnDuration);
    auto durations = GetRandomWaveDurations(plan, count);
    // Shortens `durations` in place, so it must run before the waves take them over. A wave's
    // delay and duration together still fill the time it was given.
    const auto delays = CalculateWaveDelay(*settings, durations);
    const auto counts = GetRandomWaveSpawnCount(plan, count);

    float time = 0;
    plan.GenerateWaves(count);
    for (int i = 0; i < count; ++i) {
        plan.waves[i] = {counts[i], delays[i], durations[i], time};
        // The cohorts divide the wave's own count and duration, so the wave has to be filled in
        // first.
        time = GenerateCohorts(*settings, plan.waves[i]);
    }
    // Handed over only when complete, so a throw above leaves the caller's data as it was.
    generatedData = std::move(plan);
    return true;
}

int GetMaxFactor(float max, float factor) { return FloorToInt(max / factor); }

std::optional<std::vector<int>> GetSummOf(int x, int wantNumber, int minValue) {
    return Partition(x, wantNumber, minValue);
}

std::optional<std::vector<float>> GetSummOfFloat(float x, int wantNumber, float minValue) {
    return Partition(x, wantNumber, minValue);
}

}  // namespace Vostrel::Spawner::SpawnDataGenerator
