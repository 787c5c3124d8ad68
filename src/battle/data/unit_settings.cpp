/*
 * Names each setting to Fields with its limits, and adds two checks of its own for rules that a
 * plain lower bound does not express.
 */
#include "battle/data/unit_settings.h"

#include <algorithm>

#include "battle/data/unit_helper.h"
#include "battle/data/unit_progression_profile.h"
#include "platform/fields.h"

namespace Vostrel {

void UnitSettings::Describe(Fields& f) {
    f("unitOwner", unitOwner);
    f("unitType", unitType);
    // None and combinations of kinds are not in UnitTypes, so their count is 0. The check follows
    // the field call so as to see the value just read.
    if (std::ranges::count(UnitHelper::UnitTypes, unitType) == 0) f.Refuse("unitType", "must be exactly one kind");
    f("defaultProgressionProfile", defaultProgressionProfile).Optional();
    f("sightRange", sightRange).AtLeast(0);
    f("oppositeSideLayerMask", oppositeSideLayerMask);
    f("incrementalSightScan", incrementalSightScan);
    f("sightScanSteps", sightScanSteps);
    if (sightScanSteps == 0) f.Refuse("sightScanSteps", "must not be 0");
    f("attackRange", attackRange).AtLeast(0);
    f("secondaryAttackRange", secondaryAttackRange).AtLeast(0);
    f("moveSpeed", moveSpeed).AtLeast(0);
    // A turn lasts 0.2 s divided by this, so 0 has no meaning; the default 0.5 gives 0.4 s.
    f("turnSpeed", turnSpeed).Above(0);
    f("spawnAnimDuration", spawnAnimDuration).AtLeast(0);
    f("spawnAnimEase", spawnAnimEase);
    f("spawnParticles", spawnParticles).Optional();
    f("disapearParticles", disapearParticles);
    f("overrideRadiusSetting", overrideRadiusSetting);
    f("radius", radius).Above(0);
    f("maxBlows", maxBlows).AtLeast(0);
    f("hopelessBlows", hopelessBlows).AtLeast(0);
}

}  // namespace Vostrel
