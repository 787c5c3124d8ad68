#pragma once

#include <array>

#include "kit/namespaces.h"

namespace Vostrel {

/// Direct access to a phone's vibrator, below the presets of `HapticManager`.
class AndroidTaptics {
public:
    /// Milliseconds, and amplitudes from 0 to 255.
    template <std::size_t Steps>
    struct Pattern {
        std::array<int, Steps> timings, amplitudes;
    };

    static constexpr int LightDuration = 20, MediumDuration = 40, HeavyDuration = 80;
    static constexpr int LightAmplitude = 40, MediumAmplitude = 120, HeavyAmplitude = 255;

    static constexpr Pattern<4> SuccessPattern{{0, LightDuration, LightDuration, HeavyDuration},
                                               {0, LightAmplitude, 0, HeavyAmplitude}};
    static constexpr Pattern<4> WarningPattern{{0, HeavyDuration, LightDuration, MediumDuration},
                                               {0, HeavyAmplitude, 0, MediumAmplitude}};
    static constexpr Pattern<8> FailurePattern{
        {0, MediumDuration, LightDuration, MediumDuration, LightDuration, HeavyDuration, LightDuration, LightDuration},
        {0, MediumAmplitude, 0, MediumAmplitude, 0, HeavyAmplitude, 0, LightAmplitude}};

    /// The device's ordinary buzz.
    static void Vib();
    /// Plays nothing.
    static void Vibrate() {}
    /// Whether the system can shape its vibrations. It is asked once.
    static bool VibrationEffectClassInitialization();
    /// -1 on a system that names no API level.
    static int AndroidSDKVersion();
};

}  // namespace Vostrel
