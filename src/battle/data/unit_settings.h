#pragma once

#include "battle/data/unit_type.h"
#include "kit/namespaces.h"
#include "platform/curve.h"
#include "platform/template.h"

namespace Vostrel {

class UnitProgressionProfile;

/// Whom a unit fights for, and how it sees, moves and appears. Distances are metres between bodies.
class UnitSettings : public Asset {
public:
    void Describe(Fields& f) override;

    UnitOwner unitOwner = UnitOwner::Ally;
    UnitType unitType = UnitType::None;  // exactly one kind
    Ref<UnitProgressionProfile> defaultProgressionProfile;

    float sightRange = 0;
    LayerMask oppositeSideLayerMask;
    bool incrementalSightScan = true;  // look in growing spheres, and stop at the first that finds someone
    int sightScanSteps = 8;
    float attackRange = 0;
    float secondaryAttackRange = 0;

    float moveSpeed = 2.5f;
    float turnSpeed = 0.5f;  // a turn takes 0.2 s divided by this

    float spawnAnimDuration = 0.25f;  // real seconds
    Ease spawnAnimEase = Ease::OutBack;
    Ref<Template> spawnParticles;
    bool disapearParticles = true;

    bool overrideRadiusSetting = false;  // `radius` replaces that of the agent and the capsule
    float radius = 0.25f;

    /// A wall that blows like the one it takes could not bring down in `hopelessBlows` would hold those who hit it for
    /// ever: each hit of such blows takes a `maxBlows`th of its full health. Nearer its attackers' level a wall takes
    /// what their blows deal, however long it holds. `maxBlows` 0 for no such bound; a lower `hopelessBlows` counts
    /// as it.
    int maxBlows = 0;
    int hopelessBlows = 0;
};

}  // namespace Vostrel
