#pragma once

#include "battle/projectiles/projectile.h"

namespace Vostrel {

/// Flies in an arc, for as long as the straight way would have taken when it was aimed. It follows a target until that
/// falls, and then comes down where the target last stood.
class ParabolicProjectile : public Projectile {
public:
    void Describe(Fields& f) override;
    void SetTarget(Ref<Unit> target, Ref<Object> destination = {}) override;
    void SetTarget(Vec3 position) override;

    std::string colliderTag;

protected:
    void Frame() override;
    void OnArrive() override;
    /// What area damage does to one unit.
    virtual void OnAOEArrive(Unit& unit);

    bool destroyOnArrive = true;
    LayerMask damageMask;
    bool inflictDamgeOnArrive = true;
    bool inflictAOEDamage = false;  // everyone within `damageRadius`, rather than the target
    float damageRadius = 0;

private:
    void PhysicsStep() override;
    void Launch(Vec3 position);
    void Fly();
    void Hit(Unit& unit) const;

    float height = 1;
    float destroyDelay = 0;
    bool desactivateOnArrive = false;
    Ref<Object> toDesactivateOnArrive;

    bool flying = false;
    Vec3 start, dest;
    float flightTime = 0, timeFlown = 0;
};

/// Also blows its victims away, if an effect has handed their bodies over to physics.
class DispersionGrenade : public ParabolicProjectile {
    void Describe(Fields& f) override;
    void OnAOEArrive(Unit& unit) override;

    float dispersionForce = 0;
};

/// Lands, and then deals its damage bit by bit to whoever stands in its smoke.
class AOEDropingProjectile : public ParabolicProjectile {
    void Describe(Fields& f) override;
    void Created() override;
    void Frame() override;
    void StartArea();
    void Tick();

    float duration = 0;
    float radius = 0;
    Ref<Object> particles;  // shown once it has landed
    Ref<Object> model;      // hidden then
    float maxTickCount = 0;
    int maxUnitInAOE = 15;

    float lastTickTime = 0;
    int currentTick = 0;
    bool smoking = false;
    std::vector<Ref<Collider>> colliders;
};

}  // namespace Vostrel
