#pragma once

#include "battle/units/unit.h"

namespace Vostrel {

namespace Spawner {
class Spawner;
}

class PlayerUnit : public Unit {};
class MeleUnit : public PlayerUnit {};
class UnitAxeMan : public PlayerUnit {};
class UnitProtester : public PlayerUnit {};

/// An ally that stands in the enemies' way, and jolts when it is hit.
class EnnemyObstacleUnit : public PlayerUnit {
public:
    void Describe(Fields& f) override;
    /// Nothing while a shake runs.
    void Shake();

private:
    void Enabled() override;

    bool shakeOnTakeDamage = true;
    Vec3 punchForce{0, 0.2f, 0};
    int vibrato = 15;
    float elasticity = 20;
    float shakingTime = 0.5f;
    Tween shaking;
};

class UnitBarrier : public EnnemyObstacleUnit {};
class UnitRiotPolice : public EnnemyObstacleUnit {};
class UnitWireFence : public EnnemyObstacleUnit {};
class RangeUnit : public EnnemyObstacleUnit {};
class UnitFireFighter : public RangeUnit {};

/// Pops up, and fires half way through each attack.
class UnitSoldier : public EnnemyObstacleUnit {
public:
    void Describe(Fields& f) override;
    void WaitAndDo(float seconds, Action action);

private:
    void Started() override;

    Ref<Object> rifle;
};

/// Pops up, and from then on cannot be hit.
class UnitTank : public RangeUnit {
    void Started() override;
};

/// With a spawner, it pays a loot of its own when it falls and reports its death there.
class UnitEnnemy : public Unit {
public:
    void Describe(Fields& f) override;
    void SetSpawner(Ref<Spawner::Spawner> value) { spawner = value; }
    void ArriveAtDestination() { Destroy(Owner()); }

    int Loot = 0;

private:
    void Enabled() override;
    void PayAndReport();

    Ref<Spawner::Spawner> spawner;
};

class UnitEnnemyMele : public UnitEnnemy {};
class UnitEnnemyRange : public UnitEnnemy {};

}  // namespace Vostrel
