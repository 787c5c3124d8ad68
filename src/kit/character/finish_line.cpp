/*
 * Runs the end of a race in two parts. The trigger finds the character behind a collider and
 * starts its end sequence, while the finish line waits for `Player_NotifyStartSliding` to hand it
 * the slide's speed, position and duration. That call stores the values first, since placing the
 * effects and timing the nightfall read them, then books the last confetti and the fireworks for
 * after the slide. `playerIsSliding` keeps the per-frame work going until the last confetti clears
 * it.
 */
#include "kit/character/finish_line.h"

#include "kit/character/character_ability.h"
#include "kit/character/character_body.h"
#include "platform/particles.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace TRAMELGameKit {

void FinishLineTrigger::Describe(Fields& f) { f("characterMask", characterMask); }

// The collider may sit on a child of the character, so the body is sought among its parents. A
// wrong layer, a missing body or owner, or a brain without an end sequence ends the call with no
// effect.
void FinishLineTrigger::TriggerEntered(Collider& other) {
    if (!LayerMaskExtensions::Contains(characterMask, other.Owner().layer)) return;
    const Ref<CharacterBody> body = other.Owner().GetInParents<CharacterBody>();
    if (!body || !body->GetOwner()) return;
    if (const auto ending = body->GetOwner()->Brain->GetInChildren<CharacterEndSequenceBase>()) ending->StartAbility();
}

void FinishLine::Describe(Fields& f) {
    f("endTrigger", endTrigger);
    f("mr_flag", mr_flag);
    f("nightSwitchDuration", nightSwitchDuration).AtLeast(0);
    f("nightSwitchDelay", nightSwitchDelay).AtLeast(0);
    f("nightColor1", nightColor1);
    f("nightColor2", nightColor2);
    f("lightRotation", lightRotation);
    f("fireworkFX", fireworkFX);
    f("delayToPlayFireworks", delayToPlayFireworks).AtLeast(0);
    f("balloonsGroupsAnimators", balloonsGroupsAnimators);
    f("balloonsFX", balloonsFX);
    f("balloonEmissionWin", balloonEmissionWin).AtLeast(0);
    f("leftConfettisPoolName", leftConfettisPoolName);
    f("rightConfettisPoolName", rightConfettisPoolName);
    f("spawnConfettisDeltaTime", spawnConfettisDeltaTime);
    f("confettisMarginZ", confettisMarginZ);
    f("sideConfettiLeftSpawner", sideConfettiLeftSpawner);
    f("sideConfettiRightSpawner", sideConfettiRightSpawner);
    f("endConfettisPlayerDistance", endConfettisPlayerDistance);
    f("delayToPlayEndConfettis", delayToPlayEndConfettis).AtLeast(0);
}

void FinishLine::Created() {
    Singleton::Created();
    sky = Sky::CurrentMaterial();
    if (!sky) return;
    initalSkyboxColor1 = sky->GetColor("_TopColor");
    initalSkyboxColor2 = sky->GetColor("_BottomColor");
}

void FinishLine::Destroyed() {
    Singleton::Destroyed();
    if (!sky) return;
    sky->SetColor("_Color1", initalSkyboxColor1);
    sky->SetColor("_Color3", initalSkyboxColor2);
}

void FinishLine::Frame() {
    if (!playerIsSliding) return;
    playerSlidingElapsedTime += Time::Delta();
    SpawnSideConfettisAlongPlayer();
}

void FinishLine::Player_NotifyStartSliding(Ref<CharacterBase> character, float playerSpeed, Vec3 playerSplinePosition,
                                           float splineWidth, float slideDuration) {
    forward = Owner().Forward();
    mainChara = character;
    mainCharaStartPos.y = 0;
    mainCharaSlideDuration = slideDuration;
    playerStartSpeed = playerSpeed;
    playerStartSplinePosition = playerSplinePosition;
    splineTotalWidth = splineWidth;

    PlaceEffects();
    SetBalloons();
    // Both delays count from the end of the slide: with a slide of 2 s and the default delays, the
    // fireworks come at 2.5 s and the last confetti at 2.7 s.
    After(
        delayToPlayEndConfettis + slideDuration, [this] { PlayLastsSideConfettis(); }, "PlayLastsSideConfettis");
    After(
        delayToPlayFireworks + slideDuration, [this] { PlayFireworks(); }, "PlayFireworks");
    StartNight();
    playerIsSliding = true;
    mr_flag->properties.SetFloat("_SwipeOpacity", 0);
}

void FinishLine::PlaceEffects() {
    // Moves from where the object stands now, so a second call would push the effects farther
    // still.
    const auto advance = [this](Object& object, float by) { object.SetPosition(object.Position() + forward * by); };
    const float toEnd = glm::distance(playerStartSplinePosition, endTrigger->Owner().Position());
    // The slide is taken to cover start speed times duration. Speed 10, 2 s, a margin of 7 and 5
    // to the trigger give 20 - 7 + 5 = 18 units forward.
    const float toConfetti = playerStartSpeed * mainCharaSlideDuration - endConfettisPlayerDistance + toEnd;
    advance(*sideConfettiLeftSpawner, toConfetti);
    advance(*sideConfettiRightSpawner, toConfetti);
    advance(fireworkFX->Owner(), toEnd);
}

void FinishLine::SetBalloons() {
    for (const Ref<Animator>& animator : balloonsGroupsAnimators) animator->SetTrigger("Pop");
    for (const Ref<ParticleEffect>& effect : balloonsFX) effect->rate = balloonEmissionWin;
}

void FinishLine::StartNight() {
    if (!sky) return;
    const auto darken = [this](const char* name, Color day, Color night) {
        // The tween runs on after this function returns, so the lambdas hold copies of the name
        // and colours; references would dangle.
        const auto get = [=, this] { return sky->GetColor(name, day); };
        const auto set = [=, this](Color color) { sky->SetColor(name, color); };
        // With the defaults and a slide of 2 s, the change starts at 2.15 s and ends at 2.4 s.
        Tweens::To(this, get, set, night, nightSwitchDuration).SetDelay(nightSwitchDelay + mainCharaSlideDuration);
    };
    darken("_Color1", initalSkyboxColor1, nightColor1);
    darken("_Color3", initalSkyboxColor2, nightColor2);
}

void FinishLine::PlayFireworks() { fireworkFX->Play(); }

}  // namespace TRAMELGameKit
