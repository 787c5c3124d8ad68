#pragma once

/// Seconds. Game time follows the time scale, real time does not. Both stand still within a frame, and a frame counts
/// for at most a third of a second.
namespace platform::Time {

inline constexpr float FIXED_STEP = 0.02f;

float Now();
float RealNow();
/// The game time of this frame; `FIXED_STEP` inside a physics step.
float Delta();
float RealDelta();
/// Game time since the last scene was loaded as the single scene.
float SinceSceneLoad();
int FrameCount();

float Scale();
/// 0 pauses. It takes effect from the next frame.
void SetScale(float scale);

/// Stops game time, whatever the scale, from the next frame until the hold is released; holds add up. The scale can
/// still be read and set meanwhile, and once the last hold is released the game goes on at the scale it then has.
void Hold();
/// Ends one `Hold`.
void Release();
/// Whether a `Hold` stops game time now.
bool IsHeld();

}  // namespace platform::Time
