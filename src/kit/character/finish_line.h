/*
 * Declares the trigger that hands a character over to its end sequence and the finish line that
 * stages the effects round it. The two meet in `endTrigger`, whose position is the reference point
 * for placing confetti and fireworks. Whoever starts the slide must call
 * `Player_NotifyStartSliding`, as the show's timers, positions and sky change all begin there.
 */
#pragma once

#include <string>
#include <vector>

#include "kit/core/singleton.h"
#include "platform/physics.h"

namespace platform {
class Animator;
class Material;
class ModelRenderer;
class ParticleEffect;
}  // namespace platform

namespace TRAMELGameKit {

class CharacterBase;

struct LayerMaskExtensions {
    static bool Contains(LayerMask mask, Layer layer) { return mask.Contains(layer); }
};

/// Starts the end sequence of a character that enters it.
class FinishLineTrigger : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;

private:
    void TriggerEntered(Collider& other) override;

    // Colliders on other layers are ignored.
    LayerMask characterMask;
};

/// The show at the end of a race: balloons, confetti where the slide will end, nightfall and fireworks.
class FinishLine : public Singleton<FinishLine> {
public:
    void Describe(Fields& f) override;

    void Player_NotifyStartSliding(Ref<CharacterBase> character, float playerSpeed, Vec3 playerSplinePosition,
                                   float splineWidth, float slideDuration);

    bool playerIsSliding = false;
    // In seconds, summed per frame while `playerIsSliding` is true.
    float playerSlidingElapsedTime = 0;

private:
    void Created() override;
    void Frame() override;
    void Destroyed() override;

    void PlaceEffects();
    void SetBalloons();
    void StartNight();
    void PlayFireworks();
    void SpawnSideConfettisAlongPlayer() {}
    void PlayLastsSideConfettis() { playerIsSliding = false; }

    Ref<FinishLineTrigger> endTrigger;
    Ref<ModelRenderer> mr_flag;

    Ref<Material> sky;  // that of a `Sky` created before this
    float nightSwitchDuration = 0.25f;
    // Counted from the end of the slide, not from its start.
    float nightSwitchDelay = 0.15f;
    Color nightColor1, nightColor2;
    Color initalSkyboxColor1, initalSkyboxColor2;
    Vec3 lightRotation{25.3f, 470.8f, 544.08f};

    Ref<ParticleEffect> fireworkFX;
    // Also counted from the end of the slide, in seconds.
    float delayToPlayFireworks = 0.5f;

    std::vector<Ref<Animator>> balloonsGroupsAnimators;
    std::vector<Ref<ParticleEffect>> balloonsFX;
    float balloonEmissionWin = 15;

    std::string leftConfettisPoolName, rightConfettisPoolName;
    float spawnConfettisDeltaTime = 0.3f;
    float confettisMarginZ = 5;
    Ref<Object> sideConfettiLeftSpawner, sideConfettiRightSpawner;
    // Pulls the confetti spawners back from the computed end of the slide; a larger value puts
    // them nearer to the start.
    float endConfettisPlayerDistance = 7;
    float delayToPlayEndConfettis = 0.7f;

    Ref<CharacterBase> mainChara;
    Vec3 mainCharaStartPos;
    float mainCharaSlideDuration = 0;
    Vec3 playerStartSplinePosition;
    // Replaced by the object's own forward direction when the slide starts; the effects are moved
    // along it.
    Vec3 forward = FORWARD;
    float playerStartSpeed = 0;
    float splineTotalWidth = 0;
};

}  // namespace TRAMELGameKit
