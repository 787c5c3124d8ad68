#pragma once

#include "kit/core/singleton.h"
#include "platform/haptics.h"

namespace TRAMELGameKit {

/// Plays the haptic presets, unless the player has switched vibrations off.
class HapticManager : public Singleton<HapticManager> {
public:
    void Describe(Fields& f) override;

    void PlaySimpleHaptic() { Play(HapticPreset::LightImpact); }
    void PlaySuccessHaptic() { Play(HapticPreset::Success); }
    void PlayFailHaptic() { Play(HapticPreset::Failure); }
    void PlaySelectionHaptic() { Play(HapticPreset::Selection); }

    /// A light impact now and then one each period, until it is stopped. Every series feels the same.
    void StartContinuousHaptic(float intensity = 1, float sharpness = 1);
    void StopContinuousHaptic();
    /// Also saves the game.
    void EnabledHaptic(bool enable);

    float continiousHapticDeltaTime = 0.5f;  // seconds of game time

private:
    void Started() override;
    void Frame() override;

    void Play(HapticPreset preset) const;
    void Pulse();

    bool isContinuousHapticStarted = false;
    bool hapticEnabled = true;
    float lastHapticElapsedTime = 0;
};

}  // namespace TRAMELGameKit
