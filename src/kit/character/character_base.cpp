/*
 * Keeps a character's life, and the movement and the skill ability that started last. Damage leads
 * from `Hit` to `Die`, which tells listeners, stops both abilities and hands over to the death
 * ability under the brain, if there is one.
 */
#include "kit/character/character_base.h"

#include "kit/character/character_body.h"
#include "kit/character/character_death.h"
#include "platform/animation.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/random.h"

namespace TRAMELGameKit {
namespace {

// An ability that reports itself again must not be stopped by its own start. `running` may have
// stopped already, since nothing empties the slot then; a `CharacterAbility` ignores the second
// stop.
void Replace(Ref<IAbility>& running, Ref<IAbility> next) {
    if (running && running != next) running->StopAbility();
    running = next;
}

}  // namespace

void CharacterBase::Describe(Fields& f) {
    f("_body", Body).Optional();
    f("_brain", Brain);
    f("danceCount", danceCount).AtLeast(1);
    f("life", Life);
}

void CharacterBase::Expose(Methods& m) {
    m("Hit", this, &CharacterBase::Hit);
    m("Die", this, &CharacterBase::Die);
    m("StartDancing", this, &CharacterBase::StartDancing);
}

void CharacterBase::Created() {
    // Without a body or model the animator stays empty, and `StartDancing` needs one.
    if (Body && Body->Model) AnimController = Body->Model->GetAnimator();
}

void CharacterBase::Started() { deathAbility = Brain->GetInChildren<CharacterDeath>(); }

void CharacterBase::Frame() {
    if (Input::KeyWentDown('g')) Die();  // for trying out a ragdoll
}

void CharacterBase::Hit(float damages) {
    Life -= damages;
    OnHit();
    if (Life <= 0) Die();
}

void CharacterBase::Die() {
    // Listeners are called while `IsDead` is still false and the abilities have not been stopped.
    OnDeath(this);
    OnDeathInstance();
    IsDead = true;
    if (currentMovementAbility) currentMovementAbility->StopAbility();
    if (currentSkillAbility) currentSkillAbility->StopAbility();
    if (deathAbility) deathAbility->Character_NotifyDeath();
}

void CharacterBase::StartDancing() {
    AnimController->rootMotion = true;
    AnimController->SetTrigger("Dance");
    AnimController->SetFloat("DanceType", static_cast<float>(Random().Range(0, danceCount)));
}

void CharacterBase::NotifyMovementAbilityStart(Ref<IAbility> ability) { Replace(currentMovementAbility, ability); }
void CharacterBase::NotifySkillAbilityStart(Ref<IAbility> ability) { Replace(currentSkillAbility, ability); }

}  // namespace TRAMELGameKit
