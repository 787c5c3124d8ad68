#pragma once

#include <optional>

#include "battle/units/unit.h"

namespace platform {
class ParticleEffect;
}

namespace Vostrel {

/// Lands a melee hit a fixed time after the swing: on the target, or on every opponent in a box in front of the unit.
/// A new swing replaces one that has not landed.
class AttackDelayer : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void OnAttack(Ref<Unit> target);

private:
    void Loaded() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    bool HasWaited(float seconds) const;
    void Land();
    void Hit(Unit& victim) const;

    Ref<Unit> unit;
    bool bindOnEnable = true;   // to the unit's primary attack
    bool inflictDamage = true;  // in place of the unit, which otherwise also hits as it swings
    bool zoneDamage = false;
    Vec3 zoneHalfExtent;
    bool spawnParticle = false;
    std::string particleTag;
    Ref<Object> particlePivot;
    bool playParticleSystem = false;
    Ref<ParticleEffect> pSystem;
    float particleSystemDuration = 0;  // it stops this long into the next swing
    BuffType meleeBuffEffect = BuffType::None;
    float _attackDelay = 0.5f;
    BindableEvent<Ref<Unit>> _onDelayedAttack;  // not for a zone

    std::optional<float> lastAttackTime;  // of the swing under way
    UnitLife lastTarget;
};

}  // namespace Vostrel
