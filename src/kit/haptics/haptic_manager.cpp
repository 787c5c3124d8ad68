/*
 * Plays single haptic presets when vibrations are enabled, and repeats a light impact while a
 * continuous series runs. The setting is read from the current save at the start. A series pulses
 * at once, then Frame adds up the time and pulses again after each period until the series is
 * stopped.
 */
#include "kit/haptics/haptic_manager.h"

#include "kit/save/save_manager.h"
#include "platform/fields.h"
#include "platform/run_state.h"
#include "platform/time.h"

namespace TRAMELGameKit {

void HapticManager::Describe(Fields& f) { f("continiousHapticDeltaTime", continiousHapticDeltaTime).Above(0); }

void HapticManager::Started() { hapticEnabled = SaveManager::currentSave().vibrationsEnabled; }

void HapticManager::Frame() {
    if (!isContinuousHapticStarted) return;
    lastHapticElapsedTime += Time::Delta();
    // Pulse sets the elapsed time to 0 and drops the excess: with a period of 0.5 and frames of
    // 0.3 seconds, pulses come every 0.6 seconds.
    if (lastHapticElapsedTime >= continiousHapticDeltaTime) Pulse();
}

void HapticManager::StartContinuousHaptic(float, float) {
    // A second start leaves the running series and its timing alone.
    if (!hapticEnabled || isContinuousHapticStarted) return;
    isContinuousHapticStarted = true;
    Pulse();
}

void HapticManager::StopContinuousHaptic() {
    isContinuousHapticStarted = false;
    lastHapticElapsedTime = 0;
}

void HapticManager::EnabledHaptic(bool enable) {
    hapticEnabled = enable;
    SaveManager::SaveGame();
}

void HapticManager::Play(HapticPreset preset) const {
    if (hapticEnabled) Service<Haptics>().Play(preset);
}

void HapticManager::Pulse() {
    Service<Haptics>().Play(HapticPreset::LightImpact);
    lastHapticElapsedTime = 0;
}

}  // namespace TRAMELGameKit
