#pragma once

/// The window's host calls these once the world exists; they last until it ends. A run without them is silent and
/// still, and otherwise the same.
namespace engine {

/// Without a sound card there is one warning, and the game stays silent.
void StartSpeaker();
/// Sends the haptic presets to the first device that can rumble, if there is one.
void StartRumble();
/// For while the window is minimised: every sound holds its place.
void SuspendSpeaker(bool suspended);

}  // namespace engine
