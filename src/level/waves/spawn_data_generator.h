#pragma once

#include <optional>
#include <vector>

#include "level/waves/spawn_data.h"

/// Makes wave plans from the shared random generator, in whatever state that is.
namespace Vostrel::Spawner::SpawnDataGenerator {

/// Throws when the plan would be shorter than one wave. Where every cohort cannot have its minimum, the cohorts add up
/// to more than `totalSpawn`.
bool GenerateData(Ref<SpawnGeneratorSettings> settings, int targetLevel, SpawnData& generatedData);

/// How often `factor` fits into `max`.
int GetMaxFactor(float max, float factor);
/// Splits `x` at random into parts of at least `minValue`; nothing when it is too small for that.
std::optional<std::vector<int>> GetSummOf(int x, int wantNumber, int minValue);
std::optional<std::vector<float>> GetSummOfFloat(float x, int wantNumber, float minValue);

}  // namespace Vostrel::Spawner::SpawnDataGenerator
