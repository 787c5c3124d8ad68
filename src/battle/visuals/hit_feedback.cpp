/*
 * Reacts to hits and deaths with a colour flash, a jolt, a stumble and a pooled effect. The first
 * three expose a method for templates to bind, while UnitDieParticleAdd subscribes to onDeath
 * itself for as long as it is enabled. DamageVisual and Shake keep their tween so that they can
 * tell whether it still runs and cut it short.
 */
#include "battle/visuals/hit_feedback.h"

#include "battle/units/unit.h"
#include "battle/visuals/cues.h"
#include "platform/fields.h"
#include "platform/navigation.h"
#include "platform/rendering.h"

namespace Vostrel {

void DamageVisual::Describe(Fields& f) {
    f("damageColor", damageColor);
    f("killOlder", killOlder);
    f("flashTime", flashTime).AtLeast(0);
}

void DamageVisual::Expose(Methods& m) { m("OnTakeDamage", this, &DamageVisual::OnTakeDamage); }

void DamageVisual::Created() {
    meshRenderer = Get<ModelRenderer>();
    if (meshRenderer) meshRenderer->properties.SetColor("_DamageColor", damageColor);
    ShowAmount(0);
}

void DamageVisual::Disabled() {
    // Killed first, or the tween could write its amount over the 0.
    colorTween.Kill();
    ShowAmount(0);
}

void DamageVisual::OnTakeDamage() {
    if (!killOlder && colorTween.IsActive()) return;
    colorTween.Kill();
    ShowAmount(1);
    colorTween =
        Tweens::Float(this, 1, 0, flashTime, [this](float amount) { ShowAmount(amount); }).SetEase(Ease::OutSine);
}

void DamageVisual::ShowAmount(float amount) {
    if (meshRenderer) meshRenderer->properties.SetFloat("_DamageColorAmount", amount);
}

void Shake::Describe(Fields& f) {
    f("punchForce", punchForce);
    f("vibrato", vibrato);
    f("elasticity", elasticity);
    f("shakingTime", shakingTime).AtLeast(0);
    f("overwriteShakeTrasform", overwriteShakeTrasform);
    // Asked for only after the flag has been read, so the flag must be described first.
    if (overwriteShakeTrasform) f("shakeTransform", shakeTransform);
}

void Shake::Expose(Methods& m) { m("OnShake", this, &Shake::OnShake); }

void Shake::OnShake() {
    // A punch begun during another would take a displaced position for the rest position.
    if (IsShaking()) return;
    restPosition = Shaken()->LocalPosition();
    shakeTween = Tweens::PunchPosition(Shaken(), punchForce, shakingTime, vibrato, elasticity);
}

void Shake::Stop() {
    // Without a running shake, restPosition is stale or was never set.
    if (!IsShaking()) return;
    shakeTween.Kill();
    Shaken()->SetLocalPosition(restPosition);
}

void EnnemyBehaviour::Describe(Fields& f) { f("speedOnTakeDamage", speedOnTakeDamage).AtLeast(0); }

void EnnemyBehaviour::Expose(Methods& m) { m("OnTakeDamage", this, &EnnemyBehaviour::OnTakeDamage); }

void EnnemyBehaviour::OnTakeDamage() {
    constexpr float RECOVERY_TIME = 0.3f;
    const Ref<NavAgent> agent = Get<Unit>()->agent;
    // With speedOnTakeDamage 1, a hit at speed 4 recovers to 4, but a second one that lands at 2.5
    // recovers only to 2.5.
    const float agentSpeed = std::exchange(agent->speed, speedOnTakeDamage);
    // The tween belongs to the agent, which lets Unit::ChangePace stop it with KillAll.
    Tweens::Float(agent, speedOnTakeDamage, agentSpeed, RECOVERY_TIME, [agent](float speed) { agent->speed = speed; });
}

void UnitDieParticleAdd::Describe(Fields& f) {
    f("targetUnit", targetUnit).Optional();
    f("particleToSpawn", particleToSpawn).NotEmpty();
}

void UnitDieParticleAdd::Loaded() {
    if (!targetUnit) targetUnit = Get<Unit>();
}

void UnitDieParticleAdd::Enabled() { targetUnit->onDeath.Add(this, &UnitDieParticleAdd::PlayParticle); }

void UnitDieParticleAdd::Disabled() {
    if (targetUnit) targetUnit->onDeath.Remove(this, &UnitDieParticleAdd::PlayParticle);
}

void UnitDieParticleAdd::PlayParticle() { Cues::Pooled(particleToSpawn, targetUnit->Position(), {}, 2); }

}  // namespace Vostrel
