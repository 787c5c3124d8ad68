/*
 * Moves a projectile along an arc and deals its damage on landing, to one target or to an area.
 * Aiming goes through Launch, which fixes the flight time, and Fly then advances the flight until
 * it calls OnArrive. The flag `fired` decides who calls Fly: PhysicsStep for a shot at a unit,
 * Frame for a shot at a point. Subclasses hook in after the landing, by overriding OnAOEArrive for
 * the effect on one victim, or by listening to onArrive to start an area that deals damage over
 * time.
 */
#include "battle/projectiles/parabolic_projectile.h"

#include "kit/core/utils.h"
#include "platform/fields.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace Vostrel {

void ParabolicProjectile::Describe(Fields& f) {
    Projectile::Describe(f);
    f("height", height);
    f("destroyOnArrive", destroyOnArrive);
    f("destroyDelay", destroyDelay).AtLeast(0);
    f("damageMask", damageMask);
    f("colliderTag", colliderTag);
    f("inflictDamgeOnArrive", inflictDamgeOnArrive);
    f("inflictAOEDamage", inflictAOEDamage);
    f("damageRadius", damageRadius).AtLeast(0);
    f("desactivateOnArrive", desactivateOnArrive);
    f("toDesactivateOnArrive", toDesactivateOnArrive).Optional();
    // OnArrive uses this object without a null check, so a template that sets the flag must also
    // name the object.
    if (desactivateOnArrive && !f.Has("toDesactivateOnArrive")) {
        f.Refuse("toDesactivateOnArrive", "is needed with desactivateOnArrive");
    }
}

void ParabolicProjectile::SetTarget(Ref<Unit> target, Ref<Object> destination) {
    // The base call sets `fired`, which hands the flight to PhysicsStep. The arc is aimed at the
    // unit's own position, not at `destination`.
    Projectile::SetTarget(target, destination);
    Launch(target->Position());
}

void ParabolicProjectile::SetTarget(Vec3 position) {
    // The base overload for a point does nothing, so onStart is raised here. `fired` stays false,
    // and that leaves the flight to Frame.
    onStart();
    Launch(position);
}

void ParabolicProjectile::Launch(Vec3 position) {
    start = Owner().Position();
    dest = position;
    // Describe demands a speed above 0, so this can't divide by zero. A distance of 10 at speed 5
    // gives 2 seconds, and that stays fixed even if the target then moves.
    flightTime = glm::distance(start, dest) / speed;
    timeFlown = 0;
    flying = true;
}

void ParabolicProjectile::PhysicsStep() {
    // Testing `flying` first matters after landing: a projectile that stays on as an area is not
    // removed here when its target's object goes.
    if (!flying || !fired) return;
    if (!targetDestination) return Remove();
    // Once the target is gone, `dest` keeps its last position and the flight goes on to there.
    if (const Ref<Unit> target = targetUnit.Get()) dest = target->Position();
    Fly();
}

void ParabolicProjectile::Frame() {
    if (!IsLevelRunning()) return Remove();
    if (flying && !fired) Fly();
}

void ParabolicProjectile::Fly() {
    timeFlown += Time::Delta();
    // Cleared before OnArrive runs, so a flight arrives only once. With a flight time of 0 the
    // first call goes straight to `dest` and never divides by it.
    flying = timeFlown < flightTime;
    Owner().SetPosition(flying ? MathUtils::Parabola(start, dest, height, timeFlown / flightTime) : dest);
    if (!flying) OnArrive();
}

void ParabolicProjectile::OnArrive() {
    onExplode();
    onArrive(nullptr, ToFloat(damage));
    ShowHit({});
    // Area damage needs both flags. With only inflictDamgeOnArrive the target alone is hit, and a
    // shot at a point, which has no target, then hurts nobody.
    if (inflictDamgeOnArrive && inflictAOEDamage) {
        for (const Ref<Unit>& victim : Unit::Around(dest, damageRadius, damageMask)) OnAOEArrive(*victim);
    } else if (const Ref<Unit> target = targetUnit.Get(); target && inflictDamgeOnArrive) {
        Hit(*target);
    }
    if (desactivateOnArrive) toDesactivateOnArrive->SetActive(false);
    if (destroyOnArrive) Remove(destroyDelay);
}

void ParabolicProjectile::OnAOEArrive(Unit& unit) { Hit(unit); }

void ParabolicProjectile::Hit(Unit& unit) const {
    unit.InflictDamage(damage);
    Afflict(unit);
}

void DispersionGrenade::Describe(Fields& f) {
    ParabolicProjectile::Describe(f);
    f("dispersionForce", dispersionForce);
}

// Reached only through the area branch of OnArrive, so without inflictAOEDamage there is no push.
// The body is looked up after the hit, when the hit's effects have been applied.
void DispersionGrenade::OnAOEArrive(Unit& unit) {
    ParabolicProjectile::OnAOEArrive(unit);
    if (unit.rb) unit.rb->AddExplosionForce(dispersionForce, Owner().Position(), damageRadius, 0, Push::Impulse);
}

void AOEDropingProjectile::Describe(Fields& f) {
    ParabolicProjectile::Describe(f);
    f("duration", duration).AtLeast(0);
    f("radius", radius).AtLeast(0);
    f("particles", particles).Optional();
    f("model", model).Optional();
    f("maxTickCount", maxTickCount).Above(0);
    f("maxUnitInAOE", maxUnitInAOE).AtLeast(0);
}

void AOEDropingProjectile::Created() {
    // The landing itself must neither hurt anyone nor remove the object, whatever the template
    // says: Tick deals the damage and Frame does the removing.
    inflictDamgeOnArrive = inflictAOEDamage = destroyOnArrive = false;
    onArrive.Add(this, &AOEDropingProjectile::StartArea);
    // The length of this buffer limits how many colliders one tick can take in.
    colliders.resize(maxUnitInAOE);
}

void AOEDropingProjectile::StartArea() {
    lastTickTime = Time::Now();
    if (model) model->SetActive(false);
    // The smoke starts only when the turn is complete, and until `smoking` is set Frame deals no
    // damage.
    Tweens::Rotate(Owner(), Vec3(), 0.1f).OnComplete([self = Ref<AOEDropingProjectile>(this)] {
        if (self->particles) self->particles->SetActive(true);
        self->smoking = true;
    });
}

void AOEDropingProjectile::Frame() {
    ParabolicProjectile::Frame();
    // The base Frame may just have removed this projectile, which switches it off at once.
    if (!IsOn()) return;
    if (static_cast<float>(currentTick) >= maxTickCount) return Remove();
    // With a duration of 6 and 4 ticks, the ticks lie at least 1.5 seconds apart, and the first
    // comes no sooner than that after landing.
    if (smoking && Time::Now() > lastTickTime + duration / maxTickCount) Tick();
}

void AOEDropingProjectile::Tick() {
    const int found = Physics::OverlapSphere(Owner().Position(), radius, damageMask, colliders);
    // Rounded up, so the sum can exceed `damage`: 10 over 4 ticks gives 3 a tick, 12 in all.
    const int share = CeilToInt(ToFloat(damage) / maxTickCount);
    for (const Ref<Unit>& victim : Unit::Of(std::span(colliders).first(found))) {
        victim->InflictDamage(share, 1 / maxTickCount);
        Afflict(*victim);
    }
    lastTickTime = Time::Now();
    ++currentTick;
}

}  // namespace Vostrel
