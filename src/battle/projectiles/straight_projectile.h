#pragma once

#include "battle/projectiles/projectile.h"

namespace Vostrel {

/// Homes in on its target, and fizzles out if that falls first. By itself it deals no damage.
class StraightProjectile : public Projectile {
protected:
    void OnArrive() override;

private:
    void PhysicsStep() override;
    void ShowPooledHit() const;
    void Finish();
};

class Bullet : public StraightProjectile {
    void OnArrive() override;
};

class Shuriken : public Bullet {};

/// Hurts everyone near where it arrives.
class Shell : public StraightProjectile {
    void Describe(Fields& f) override;
    void OnArrive() override;

    LayerMask ennemyMask;
    float explosionRadius = 0;
    Ref<Template> particle;
};

}  // namespace Vostrel
