/*
 * Holds what projectiles share: their tuning fields, the aiming at a unit, the hit effects and the
 * removal, plus a companion that plays sounds on their events. SetTarget records the target and
 * marks the shot as fired, and the flight code of the subclasses reads that state. Remove undoes
 * the mark on the target before the object is destroyed. ProjectileSound hears onStart and
 * onExplode, so it must be enabled before the shot is aimed.
 */
#include "battle/projectiles/projectile.h"

#include "battle/units/unit_ref.h"
#include "battle/visuals/cues.h"
#include "level/flow/level_manager.h"
#include "platform/fields.h"

namespace Vostrel {

void Projectile::Describe(Fields& f) {
    f("onArrive", onArrive);
    // Must be above 0, because arcing flights divide by it to get their flight time.
    f("speed", speed).Above(0);
    f("completionRadius", completionRadius).AtLeast(0);
    f("particleHit", particleHit).Optional();
    f("particleHitPooled", particleHitPooled);
    f("effects", effects);
    f("buffType", buffType);
}

void Projectile::SetTarget(Ref<Unit> target, Ref<Object> destination) {
    fired = true;
    // Raised before the target is stored, so a listener can't yet read the new one from this
    // projectile.
    onStart();
    targetUnit = UnitLife(target);
    // `target` may not be null even when a destination is given, since it is marked below in
    // either case.
    targetDestination = destination ? destination : target->body->Head();
    // Gives a straight flight its first heading, against which it checks whether it has passed the
    // destination.
    direction = targetDestination->Position() - Owner().Position();
    target->targetedByProjectile = true;
}

void Projectile::OnDespawn() {
    // There is nothing to unmark for a shot at a point, or when the target has gone already.
    if (const Ref<Unit> target = targetUnit.Get()) target->targetedByProjectile = false;
}

bool Projectile::IsLevelRunning() {
    const Ref<LevelManager> level = LevelManager::Instance();
    return !level || level->IsLevelStarted;
}

void Projectile::Remove(float delay) {
    // Done at once even when there is a delay, so the target doesn't stay marked while the object
    // waits to be destroyed.
    OnDespawn();
    SetOn(false);  // a frame may have further physics steps before it is gone
    Destroy(Owner(), delay);
}

void Projectile::ShowHit(Quat rotation) const { Cues::Show(particleHit, Owner().Position(), rotation, 2); }

void Projectile::Afflict(Unit& unit) const {
    unit.ShowBuff(buffType);
    for (const Ref<UnitEffect>& effect : effects) unit.ApplyEffect(effect);
}

void ProjectileSound::Describe(Fields& f) {
    f("projectile", projectile).Optional();
    f("startSoundName", startSoundName);
    f("endSoundName", endSoundName);
}

void ProjectileSound::Loaded() {
    if (!projectile) projectile = Get<Projectile>();
}

// Listeners are registered under `this`, so that Disabled can take off just these, and switching
// on again doesn't play a sound twice.
void ProjectileSound::Enabled() {
    projectile->onStart.Add(this, [this] { Cues::Sound(startSoundName); });
    projectile->onExplode.Add(this, [this] { Cues::Sound(endSoundName); });
}

void ProjectileSound::Disabled() {
    // The projectile may be gone by now.
    if (!projectile) return;
    projectile->onStart.RemoveAll(this);
    projectile->onExplode.RemoveAll(this);
}

}  // namespace Vostrel
