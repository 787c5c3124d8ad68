#pragma once

#include "platform/input.h"

/// How the window, the tests and the simulated player give input. Events queue up, and the frames that follow take them
/// in order: of one finger, a frame takes a press, or its moves, or a release. Points are pixels from the viewport's
/// bottom left.
namespace engine::InputFeed {

using platform::Vec2;
using platform::Input::MOUSE_FINGER;

void Press(Vec2 point, int finger = MOUSE_FINGER);
/// The mouse may move without being pressed.
void Move(Vec2 point, int finger = MOUSE_FINGER);
void Release(Vec2 point, int finger = MOUSE_FINGER);
void TurnWheel(float notches);
void PressBack();
void PressKey(char letter);
/// Ends every press without a click, as when the window loses focus.
void CancelAll();
void SetTouchSupported(bool supported);

/// Whether the frames have taken every event.
bool IsDrained();

}  // namespace engine::InputFeed
