/*
 * Adapts Unit to particular kinds by hooking into its start, its switching on and its events.
 * Obstacles jolt when hit, soldiers and tanks pop up from nothing, and enemies pay out on death.
 */
#include "battle/units/unit_kinds.h"

#include "battle/attacks/unit_firing.h"
#include "level/flow/game_manager.h"
#include "level/waves/spawner.h"
#include "platform/fields.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "screens/effects/floating_text.h"

namespace Vostrel {

void EnnemyObstacleUnit::Describe(Fields& f) {
    Unit::Describe(f);
    f("shakeOnTakeDamage", shakeOnTakeDamage);
    f("punchForce", punchForce);
    f("vibrato", vibrato);
    f("elasticity", elasticity);
    f("shakingTime", shakingTime).AtLeast(0);
}

// Unit drops its listeners whenever it is switched off, so they are added again here for each
// life.
void EnnemyObstacleUnit::Enabled() {
    if (shakeOnTakeDamage) onTakeDamage.Add(this, &EnnemyObstacleUnit::Shake);
}

void EnnemyObstacleUnit::Shake() {
    if (!shaking.IsActive()) shaking = Tweens::PunchPosition(Body(), punchForce, shakingTime, vibrato, elasticity);
}

void UnitSoldier::Describe(Fields& f) {
    EnnemyObstacleUnit::Describe(f);
    f("rifle", rifle).Optional();
}

void UnitSoldier::Started() {
    Owner().SetLocalScale(0);
    Tweens::Scale(Owner(), 1, 0.2f);
    // Half of one attack's duration: at an attack speed of 2 an attack lasts 0.5 seconds and the
    // delay is 0.25.
    Get<UnitFiring>()->SetDelay(0.5f * AttackDeltaTime());
}

void UnitSoldier::WaitAndDo(float seconds, Action action) {
    if (action) DelayedAction(seconds, std::move(action));
}

void UnitTank::Started() {
    Owner().SetLocalScale(0);
    Tweens::Scale(Owner(), 1, 0.5f).OnComplete([self = Ref<Unit>(this)] {
        self->rb->SetKinematic(true);
        self->mainCollider->SetActive(false);
    });
}

void UnitEnnemy::Describe(Fields& f) {
    Unit::Describe(f);
    // Fills this class's own Loot, not the loot inherited from Unit.
    f("loot", Loot);
}

void UnitEnnemy::Enabled() { onDeath.Add(this, &UnitEnnemy::PayAndReport); }

void UnitEnnemy::PayAndReport() {
    // An enemy without a spawner dies without paying.
    if (!spawner) return;
    if (agent) agent->SetOn(false);
    GameManager::Instance()->AddEnergy(Loot);
    FloatingText::SpawnNewText("+" + std::to_string(Loot), Position());
    spawner->OnUnitDespawn();
}

}  // namespace Vostrel
