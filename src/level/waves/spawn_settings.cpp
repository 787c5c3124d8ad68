/*
 * Registers the fields of the two kinds of spawn settings and adds up the weights of an enemy
 * list.
 */
#include "level/waves/spawn_settings.h"

#include "battle/data/unit_tier_data.h"
#include "platform/fields.h"

namespace Vostrel {

void Spawner::UnitSpawnerProfilSO::Describe(Fields& f) {
    f("unitData", unitData);
    f("weightOverLevels", weightOverLevels).NotEmpty();
    f("spawnChanceInLevel", spawnChanceInLevel);
}

void EnemySpawner_SettingsSO::Entry::Describe(Fields& f) {
    f("ennemyData", ennemyData);
    f("weight", weight);
}

void EnemySpawner_SettingsSO::Describe(Fields& f) { f("enemy", enemy); }

// Adds the weights afresh on each call, negative ones included; an empty list gives 0.
float EnemySpawner_SettingsSO::TotalWeights() const {
    float total = 0;
    for (const Entry& entry : enemy) total += entry.weight;
    return total;
}

}  // namespace Vostrel
