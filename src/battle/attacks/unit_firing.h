#pragma once

#include "battle/units/unit.h"
#include "battle/units/unit_ref.h"

namespace Vostrel {

class Projectile;

/// Shoots a projectile for each attack that its template binds to `OnFire`. A delayed one waits at the muzzle, where it
/// can be seen: a stone in the hand.
class UnitFiring : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void OnFire(Ref<Unit> victim);
    /// Lets the waiting projectile go.
    void Fire(Ref<Unit> victim);
    void SetDelay(float seconds) { delay = seconds; }

private:
    void Created() override;
    void Frame() override;
    void Disabled() override;

    void NextMuzzle();
    void Release();
    void DropShot();

    Ref<Template> bulletPrefab;
    Ref<Template> muzzleFlash;
    bool multiMuzzleMode = false;
    Ref<Object> muzzle;  // has no children but the waiting projectile
    std::vector<Ref<Object>> muzzles;
    bool delayed = false;
    float delay = 0;
    float randDelayOffsetRange = 0.2f;  // each unit's delay is off by up to this much, for good
    bool usePosition = false;           // aim at where the target stood, rather than at the target
    int currentMuzzleIndex = 0;
    std::string fireSound;

    Ref<Unit> unitOwner;
    bool firing = false;
    UnitLife target;
    Vec3 targetPosition;
    Ref<Projectile> projectile;
};

/// Lobs a projectile `delay` seconds after each attack.
class UnitMortarFiring : public UnitRef {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void OnFire(Ref<Unit> target);
    void Fire(Ref<Unit> target);
    /// Forward and up, for a throw at 45 degrees that gravity brings down on the target.
    Vec3 CalculateInitialVelocity(Ref<Unit> target) const;

private:
    Ref<Template> bulletPrefab;
    Ref<Object> muzzle;
    float delay = 0;
};

}  // namespace Vostrel
