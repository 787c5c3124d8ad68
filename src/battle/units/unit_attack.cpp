/*
 * Carries out a strike and shows its effects on the target. AttackUnit turns the unit, tells the
 * listeners of the current attack mode, deals direct damage if the unit does so, and lastly shows
 * the buff. A unit holds one attached particle object at a time, which belongs to a pool and is
 * only borrowed.
 */
#include "battle/units/unit.h"
#include "battle/visuals/cues.h"
#include "platform/animation.h"
#include "platform/time.h"

namespace Vostrel {

namespace {

constexpr float BUFF_SECONDS = 2;
constexpr float BUFF_HEIGHT = 0.6f;

}  // namespace

void Unit::AttackUnit(Ref<Unit> target) {
    // Noted even without a target, so an attempt that hits nothing counts as an attack too.
    lastAttackTime = Time::Now();
    if (!target) return;
    if (animator) animator->SetTrigger("Attacking");
    RotateToward(target);
    (attackMode == AttackMode::Secondary ? onSecondaryAttack : onPrimaryAttack)(target);
    Cues::Sound(attackSound);
    if (inflictDamageOnAttack) target->InflictDamage(attackDamage);
    // After the damage on purpose: ShowBuff ignores a unit that is off, so a target killed by this
    // blow gets no particles.
    target->ShowBuff(meleeBuffEffect);
}

void Unit::CancelAttack() {
    if (animator) animator->SetTrigger("Cancel");
}

void Unit::SetAttackMode(AttackMode mode) {
    attackMode = mode;
    if (animator) animator->SetInteger("AttackMode", static_cast<int>(mode));
}

void Unit::ShowBuff(BuffType buff) {
    if (!IsOn() || (buff != BuffType::Flamme && buff != BuffType::Electricity)) return;
    const char* tag = buff == BuffType::Flamme ? "Flamme" : "Electricity";
    if (const Ref<Object> particles = Cues::Pooled(tag, Position(), Rotation(), BUFF_SECONDS)) {
        AttachParticle(particles);
    }
}

void Unit::AttachParticle(Ref<Object> particles) {
    DetacheParticle();
    attachedEffectParticles = particles;
    particles->SetParent(bodyObject);
    particles->SetPosition(Position() + UP * BUFF_HEIGHT);
}

void Unit::DetacheParticle() {
    const Ref<Object> particles = std::exchange(attachedEffectParticles, {});
    // One whose time is up has gone back to its pool, and may be on someone else by now.
    if (!particles || particles->Parent() != bodyObject) return;
    particles->SetParent(nullptr);
    particles->SetActive(false);
}

}  // namespace Vostrel
