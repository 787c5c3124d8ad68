#pragma once

#include <vector>

#include "platform/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Screen points are pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame
};

/// What the player does in this frame. The pressed mouse is also a touch and the first touch is also the mouse, so
/// either way of asking hears both. A press and its release never share a frame.
namespace Input {

inline constexpr int MOUSE_FINGER = -1;

/// Oldest first. A touch that has ended is still listed in that frame.
const std::vector<Touch>& Touches();
bool IsTouchSupported();

Vec2 MousePosition();
bool IsMouseHeld();
bool MouseWentDown();
/// Also when the press is cancelled.
bool MouseWentUp();
/// Notches; positive away from the player.
float WheelTurn();

bool BackWentDown();
/// A letter key, given in lower case.
bool KeyWentDown(char letter);

}  // namespace Input

}  // namespace platform
