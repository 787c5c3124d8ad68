/*
 * Turns a swing into a hit that comes later. OnAttack notes the target and the time, Frame watches
 * the clock, and Land deals the damage through Hit. `lastAttackTime` tells whether a swing is
 * pending: empty means none. Loaded must have found the unit before Enabled binds to its event.
 */
#include "battle/attacks/attack_delayer.h"

#include <stdexcept>

#include "battle/visuals/cues.h"
#include "platform/fields.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace Vostrel {

void AttackDelayer::Describe(Fields& f) {
    f("bindOnEnable", bindOnEnable);
    f("inflictDamage", inflictDamage);
    f("zoneDamage", zoneDamage);
    f("zoneHalfExtent", zoneHalfExtent);
    f("spawnParticle", spawnParticle);
    f("particleTag", particleTag);
    f("particlePivot", particlePivot).Optional();
    // Land uses the pivot unchecked, so its absence has to be caught here.
    if (spawnParticle && !f.Has("particlePivot")) f.Refuse("particlePivot", "is needed with spawnParticle");
    f("playParticleSystem", playParticleSystem);
    f("pSystem", pSystem).Optional();
    if (playParticleSystem && !f.Has("pSystem")) f.Refuse("pSystem", "is needed with playParticleSystem");
    f("particleSystemDuration", particleSystemDuration);
    f("meleeBuffEffect", meleeBuffEffect);
    f("_attackDelay", _attackDelay).AtLeast(0);
    f("_onDelayedAttack", _onDelayedAttack);
}

void AttackDelayer::Expose(Methods& m) { m("OnAttack", this, &AttackDelayer::OnAttack); }

void AttackDelayer::Loaded() {
    unit = Get<Unit>();
    if (!unit) throw std::invalid_argument("an AttackDelayer needs a unit on its object");
    unit->inflictDamageOnAttack = !inflictDamage;
}

void AttackDelayer::Enabled() {
    if (bindOnEnable) unit->onPrimaryAttack.Add(this, &AttackDelayer::OnAttack);
}

void AttackDelayer::Disabled() {
    // Forgets a pending swing, so that it can't land after the component is enabled again.
    lastTarget = {};
    lastAttackTime.reset();
    if (bindOnEnable) unit->onPrimaryAttack.Remove(this, &AttackDelayer::OnAttack);
}

void AttackDelayer::OnAttack(Ref<Unit> target) {
    lastTarget = UnitLife(target);
    lastAttackTime = Time::Now();
}

// False when no swing is pending. The comparison is strict, so even a delay of 0 needs the clock
// to move on first.
bool AttackDelayer::HasWaited(float seconds) const { return lastAttackTime && Time::Now() - *lastAttackTime > seconds; }

void AttackDelayer::Frame() {
    if (HasWaited(_attackDelay)) Land();
    // If Land ran in this frame it has emptied the clock, so the effect it started isn't stopped
    // at once.
    if (playParticleSystem && HasWaited(particleSystemDuration) && pSystem->IsPlaying()) pSystem->Stop();
}

void AttackDelayer::Land() {
    lastAttackTime.reset();
    if (zoneDamage) {
        // Shifts the box forward by half its depth, so that it starts at the unit: a
        // `zoneHalfExtent.z` of 1.5 covers 0 to 3 ahead.
        const Vec3 center = unit->Position() + unit->Body()->Forward() * zoneHalfExtent.z;
        const auto inZone =
            Physics::OverlapBox(center, zoneHalfExtent, unit->Rotation(), unit->OppositeSideLayerMask());
        for (const Ref<Unit>& victim : Unit::Of(inZone)) Hit(*victim);
    } else if (const Ref<Unit> target = lastTarget.Get()) {
        _onDelayedAttack(target);
        Hit(*target);
    }
    if (spawnParticle) Cues::Pooled(particleTag, particlePivot->Position(), {}, 1);
    if (playParticleSystem) pSystem->Play();
}

void AttackDelayer::Hit(Unit& victim) const {
    victim.InflictDamage(unit->AttackDamage());
    victim.ShowBuff(meleeBuffEffect);
}

}  // namespace Vostrel
