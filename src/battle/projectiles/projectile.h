#pragma once

#include "battle/units/unit.h"

namespace Vostrel {

/// A shot: made from a template, aimed once, and destroyed when it is done or the level stops.
class Projectile : public Component {
public:
    void Describe(Fields& f) override;

    /// Flies at `destination`, or without one at the target's body.
    virtual void SetTarget(Ref<Unit> target, Ref<Object> destination = {});
    /// Only arcing projectiles can be aimed at a point.
    virtual void SetTarget(Vec3 /*position*/) {}
    void SetDamage(double value) { damage = value; }

    /// With the unit that was hit, if the flight was straight, and the damage.
    BindableEvent<Ref<Unit>, float> onArrive;
    Event<> onStart;
    Event<> onExplode;

    std::vector<Ref<UnitEffect>> effects;  // put on whatever is hit
    double damage = 0;

protected:
    virtual void OnDespawn();
    virtual void OnArrive() {}

    /// Also true in a scene that has no levels.
    static bool IsLevelRunning();
    void Remove(float delay = 0);
    void ShowHit(Quat rotation) const;
    /// Everything of a hit but the damage.
    void Afflict(Unit& unit) const;

    float speed = 0;             // metres a second
    float completionRadius = 0;  // a straight flight ends this near its destination
    Ref<Template> particleHit;
    std::string particleHitPooled;
    BuffType buffType = BuffType::None;

    UnitLife targetUnit;
    Ref<Object> targetDestination;
    Vec3 direction;  // to the destination, when last seen
    bool fired = false;
};

/// Plays one sound group when its projectile is aimed, and another when it arrives.
class ProjectileSound : public Component {
    void Describe(Fields& f) override;
    void Loaded() override;
    void Enabled() override;
    void Disabled() override;

    Ref<Projectile> projectile;  // the one on this object, unless the template names another
    std::string startSoundName;
    std::string endSoundName;
};

}  // namespace Vostrel
