/*
 * Launches projectiles for a unit's attacks, at once or after a delay. In UnitFiring, OnFire puts
 * a shot at the muzzle, Release passes it to Fire, and DropShot destroys it if it was not used.
 * `projectile` holds the shot only while it waits, and is emptied the moment it flies.
 * UnitMortarFiring keeps no waiting shot: it creates one when the delay is over.
 */
#include "battle/attacks/unit_firing.h"

#include "battle/projectiles/projectile.h"
#include "battle/visuals/cues.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"

namespace Vostrel {

void UnitFiring::Describe(Fields& f) {
    f("bulletPrefab", bulletPrefab);
    f("muzzleFlash", muzzleFlash).Optional();
    f("multiMuzzleMode", multiMuzzleMode);
    // Read before the muzzle fields, since it decides which of them is required. A non-empty
    // `muzzles` also keeps the modulo in NextMuzzle from dividing by zero.
    if (multiMuzzleMode) {
        f("muzzle", muzzle).Optional();
        f("muzzles", muzzles).NotEmpty();
    } else {
        f("muzzle", muzzle);
    }
    f("currentMuzzleIndex", currentMuzzleIndex).AtLeast(0);
    f("delayed", delayed);
    f("delay", delay);
    f("usePosition", usePosition);
    f("randDelayOffsetRange", randDelayOffsetRange);
    f("fireSound", fireSound);
}

void UnitFiring::Expose(Methods& m) {
    m("OnFire", this, &UnitFiring::OnFire);
    m("Fire", this, &UnitFiring::Fire);
    m("SetDelay", this, &UnitFiring::SetDelay);
}

void UnitFiring::Created() {
    unitOwner = Get<Unit>();
    delay += Random().Range(-randDelayOffsetRange, randDelayOffsetRange);
    // Gives `muzzle` a value in multi-muzzle mode, where the file may leave it out and OnFire
    // reads it before advancing. With three muzzles and a starting index of 0 this selects 1, so
    // the first shot leaves from 2, then 0, then 1.
    NextMuzzle();
    unitOwner->lastAttackTime = Time::Now();
}

void UnitFiring::NextMuzzle() {
    if (!multiMuzzleMode) return;
    currentMuzzleIndex = (currentMuzzleIndex + 1) % static_cast<int>(muzzles.size());
    muzzle = muzzles[currentMuzzleIndex];
}

void UnitFiring::OnFire(Ref<Unit> victim) {
    if (projectile) Log::Warning("already Firing");
    // Must come before NextMuzzle, because a shot still waiting hangs on the muzzle used last.
    for (const Ref<Object>& leftOver : muzzle->Children()) Destroy(leftOver);
    NextMuzzle();
    targetPosition = victim->Position();
    target = UnitLife(victim);
    projectile = Instantiate(bulletPrefab, muzzle)->Get<Projectile>();

    if (!delayed) return Release();
    firing = true;
    After(delay, [this] { Release(); });
}

void UnitFiring::Release() {
    Fire(target.Get());
    DropShot();
}

void UnitFiring::Fire(Ref<Unit> victim) {
    // Without a victim or a stored position there is nothing to aim at. The shot then stays in
    // `projectile`, and DropShot in Release destroys it.
    if (!victim && !usePosition) return;
    Cues::Show(muzzleFlash, muzzle->Position(), muzzle->Rotation(), 1.2f);
    // Taking the shot out of the member keeps the DropShot that follows from destroying it in
    // flight.
    if (const Ref<Projectile> shot = std::exchange(projectile, {})) {
        // Detached from the muzzle, or the next OnFire would destroy it along with the muzzle's
        // other children.
        shot->Owner().SetParent(nullptr);
        const std::vector<Ref<UnitEffect>>& carried = unitOwner->bulletBonusEffect;
        shot->effects.insert(shot->effects.end(), carried.begin(), carried.end());
        usePosition ? shot->SetTarget(targetPosition) : shot->SetTarget(victim);
        shot->damage = unitOwner->AttackDamage();
    }
    Cues::Sound(fireSound);
}

void UnitFiring::Frame() {
    // Gives up a delayed shot when its target is gone, unless it is aimed at a position, which
    // stays valid.
    if (!firing || usePosition || target.Get()) return;
    unitOwner->CancelAttack();
    DropShot();
}

void UnitFiring::Disabled() { DropShot(); }

void UnitFiring::DropShot() {
    firing = false;
    if (const Ref<Projectile> unused = std::exchange(projectile, {})) Destroy(unused->Owner());
}

void UnitMortarFiring::Describe(Fields& f) {
    UnitRef::Describe(f);
    f("bulletPrefab", bulletPrefab);
    f("muzzle", muzzle);
    f("delay", delay).AtLeast(0);
}

void UnitMortarFiring::Expose(Methods& m) {
    m("OnFire", this, &UnitMortarFiring::OnFire);
    m("Fire", this, &UnitMortarFiring::Fire);
}

void UnitMortarFiring::OnFire(Ref<Unit> target) {
    After(delay, [this, target, life = target->LifeNumber()] {
        // A fallen target still lies where it fell; one that has been spawned again is someone else.
        if (target && (target->LifeNumber() == life || !target->Owner().IsActive())) Fire(target);
    });
}

void UnitMortarFiring::Fire(Ref<Unit> target) {
    const Ref<Projectile> shot = Instantiate(bulletPrefab, muzzle->Position(), {})->Get<Projectile>();
    shot->SetTarget(target);
    // Damage is read at launch, so a change during the delay counts.
    shot->damage = unitRef->AttackDamage();
}

Vec3 UnitMortarFiring::CalculateInitialVelocity(Ref<Unit> target) const {
    constexpr float COS_45 = 0.70710677f;
    const float distance = glm::distance(unitRef->Position(), target->Position());
    if (distance == 0) return {};
    // The cosines cancel out, leaving sqrt(g * distance / 2) for each component. If g were 10 and
    // the distance 20, that is 10 forward and 10 up: 2 seconds in the air, and 20 covered.
    const float speed = distance / COS_45 * std::sqrt(0.5f * glm::length(Physics::GRAVITY) / distance) * COS_45;
    return {speed, speed, 0};
}

}  // namespace Vostrel
