/*
 * Steers a projectile straight at its destination in physics steps, turning toward it anew each
 * time. A step ends the flight in one of two ways: if the target is gone it only shows the hit
 * visuals, otherwise it calls OnArrive. Finish then shows the last visual and removes the
 * projectile. The base OnArrive raises the events and applies the effects, and the subclasses call
 * it first and add their damage.
 */
#include "battle/projectiles/straight_projectile.h"

#include "battle/visuals/cues.h"
#include "platform/fields.h"
#include "platform/time.h"

namespace Vostrel {

void StraightProjectile::PhysicsStep() {
    if (!IsLevelRunning()) return Remove();
    if (!fired) return;
    // OnArrive uses the target unchecked, so this test has to come before it. On this way out
    // onArrive and onExplode are not raised, and no end sound plays.
    if (!targetUnit.Get()) {
        ShowPooledHit();
        return Finish();
    }

    const Vec3 position = Owner().Position();
    const Vec3 ahead = targetDestination->Position() - position;
    // Catches a step that leaps over the destination. If it was 2 ahead and is now 1 behind, the
    // dot product is -2, and the shot arrives although it may be outside completionRadius.
    const bool hasPassed = glm::dot(ahead, direction) < 0;
    if (hasPassed || glm::length(ahead) <= completionRadius) {
        OnArrive();
        return Finish();
    }
    // Kept only after the test above, which needs the heading of the previous step. A zero `ahead`
    // has already counted as arrival, so normalizing it below is no concern.
    direction = ahead;
    Owner().SetPosition(position + Normalized(ahead) * speed * Time::Delta());
    Owner().SetRotation(LookRotation(ahead));
}

void StraightProjectile::Finish() {
    ShowHit(Owner().Rotation());
    Remove();
}

void StraightProjectile::ShowPooledHit() const {
    Cues::Pooled(particleHitPooled, Owner().Position(), Owner().Rotation(), 1);
}

void StraightProjectile::OnArrive() {
    const Ref<Unit> target = targetUnit.Get();
    onArrive(target, ToFloat(damage));
    onExplode();
    ShowPooledHit();
    Afflict(*target);
}

void Bullet::OnArrive() {
    StraightProjectile::OnArrive();
    // Looks the target up again, as the listeners and effects of the base arrival may have ended
    // its life.
    if (const Ref<Unit> target = targetUnit.Get()) target->InflictDamage(damage);
}

void Shell::Describe(Fields& f) {
    Projectile::Describe(f);
    f("ennemyMask", ennemyMask);
    f("explosionRadius", explosionRadius).AtLeast(0);
    f("particle", particle).Optional();
}

void Shell::OnArrive() {
    StraightProjectile::OnArrive();
    const Vec3 center = Owner().Position();
    Cues::Show(particle, center, {}, 1);
    // The blast is centred on the projectile, which may stop up to completionRadius short of its
    // destination. Those caught in it take damage only: the effects went to the target alone, in
    // the base call.
    for (const Ref<Unit>& victim : Unit::Around(center, explosionRadius, ennemyMask)) victim->InflictDamage(damage);
}

}  // namespace Vostrel
