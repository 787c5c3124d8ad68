/*
 * Lists the fields of the assets that the unit tables are made of. The enemies are reached in two
 * steps, from the settings to a set to its units, so another set is chosen by changing one
 * reference.
 */
#include "battle/data/unit_tables.h"

#include "battle/data/unit_progression_profile.h"
#include "platform/fields.h"

namespace Vostrel {

void EnemyUnitDatas::Describe(Fields& f) { f("EnemyUnits", EnemyUnits); }

void EnemyUnitSettings::Describe(Fields& f) { f("EnemyType", EnemyType); }

void SpecialUnitData::Describe(Fields& f) {
    // Keys the catalogue's table of special units, where a second entry of the same name throws.
    f("unitName", unitName).NotEmpty();
    f("UIName", UIName);
    f("startLevel", startLevel);
    f("defaultProgressionProfile", defaultProgressionProfile);
    f("unitTier", unitTier);
}

void UnitProgressionData::Describe(Fields& f) {
    f("unitName", unitName);
    f("UIName", UIName);
    f("unlockTierAtLevel2", unlockTierAtLevel2);
    f("startLevel", startLevel);
    f("defaultProgressionProfile", defaultProgressionProfile).Optional();
    f("unitTiers", unitTiers);
}

}  // namespace Vostrel
