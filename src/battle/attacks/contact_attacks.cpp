/*
 * Deals damage through colliders, by a blast or by touch, and kills the attacking unit afterwards.
 * Both ways go through Hurt, which finds the unit behind a collider.
 */
#include "battle/attacks/contact_attacks.h"

#include "battle/units/unit.h"
#include "platform/fields.h"
#include "platform/log.h"

namespace Vostrel {

namespace {

constexpr std::string_view ENEMY_COLLIDER = "EnnemyCollider";

// A UnitRef on the collider decides whose health is hit, and Unit::Of is asked only when there is
// none. If no unit is found, nothing happens.
void Hurt(const Collider& collider, double damage) {
    const Ref<UnitRef> link = collider.Get<UnitRef>();
    if (const Ref<Unit> unit = link ? link->unitRef : Unit::Of(collider)) unit->InflictDamage(damage);
}

}  // namespace

void BoomerAbility::Describe(Fields& f) {
    UnitRef::Describe(f);
    f("range", range).AtLeast(0);
    f("particles", particles).Optional();
}

void BoomerAbility::Expose(Methods& m) { m("Explode", this, &BoomerAbility::Explode); }

void BoomerAbility::Explode() {
    if (particles) Instantiate(particles, unitRef->Position(), {})->SetLocalScale(range * 0.5f);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(unitRef->Position(), range, Layer::Ennemy)) {
        if (collider->Owner().tag == ENEMY_COLLIDER) Hurt(*collider, unitRef->AttackDamage());
    }
    // Comes last, so that the blast takes its position and damage from a unit not yet killed.
    unitRef->Kill();
}

void EnnemyDeathTrigger::TriggerEntered(Collider& other) {
    // An ally's trigger colliders don't count as touching it; a "Dice" kills this unit without any
    // damage being dealt.
    const bool isAlly = other.Owner().tag == "Ally" && !other.isTrigger;
    if (isAlly) Hurt(other, unitRef->AttackDamage());
    if (isAlly || other.Owner().tag == "Dice") unitRef->Kill();
}

void EnnemyAttack::Describe(Fields& f) { f("ennemyRef", ennemyRef).Optional(); }

void OnRiotPoliceCollision::TriggerEntered(Collider&) { Log::Info("here"); }

void OnObstacleCollision::TriggerEntered(Collider& other) {
    if (other.Owner().tag == ENEMY_COLLIDER && other.Get<EnnemyAttack>()) Log::Info("{}", other.Owner().name);
}

}  // namespace Vostrel
