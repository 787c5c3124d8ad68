/*
 * Carries out a character's death: the ragdoll is freed, the cameras change over, and falling into
 * water slows the body to a drift.
 */
#include "kit/character/character_death.h"

#include "kit/character/character_body.h"
#include "platform/camera.h"
#include "platform/time.h"

namespace TRAMELGameKit {

void CharacterDeath::Describe(Fields& f) {
    CharacterAbility::Describe(f);
    f("vCamMain", vCamMain);
    f("vCamDeath", vCamDeath);
    f("yToDie", yToDie);
}

CharacterModel& CharacterDeath::Figure() const { return *GetOwner()->Body->Model; }

void CharacterDeath::Character_NotifyDeath() {
    GoRagdoll();
    vCamMain->SetOn(false);
    vCamDeath->SetOn(true);
}

void CharacterDeath::GoRagdoll() {
    Figure().SetRagdollKinematic(false);
    Figure().SetRagdollTrigger(false);
    // Left on, the animator would go on posing the bones that physics now moves.
    if (const Ref<Animator> animator = GetOwner()->AnimController) animator->SetOn(false);
}

void CharacterDeath::NotifyWaterCollision(float /*waterY*/) {
    constexpr float DRIFT_SPEED = 2;
    const Vec3 velocity = Figure().Hips->Get<RigidBody>()->Velocity();
    Figure().SetRagdollGravity(false);
    // The direction stays and only the speed changes, taken from the hips for all bodies: from 10
    // towards 2, it is 6 halfway.
    StartRoutine(SlowDown(velocity, Normalized(velocity) * DRIFT_SPEED));
}

Routine CharacterDeath::SlowDown(Vec3 from, Vec3 to) {
    constexpr float DURATION = 0.2f;
    for (float elapsed = 0; elapsed <= DURATION;) {
        elapsed += Time::FIXED_STEP;
        Figure().SetRagdollVelocity(Lerp(from, to, elapsed / DURATION));
        co_await NextFrame();
    }
}

}  // namespace TRAMELGameKit
