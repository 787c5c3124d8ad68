/*
 * Turns sideways movement of a touch or the mouse into a Value that is renewed each frame. The two
 * swipe readers measure the latest movement and hand it to SwipeValue::Follow, which scales it and
 * can smooth it. The stick instead measures the distance from where the press began. With nothing
 * held, Value drops to 0 at once, without smoothing.
 */
#include "kit/input/horizontal_input.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/run_state.h"
#include "platform/time.h"

namespace TRAMELGameKit {
namespace {

/// How far the held pointer is to the right of `origin`, in pixels times dots per inch. A new press moves `origin`.
float DragFrom(Vec2& origin) {
    if (Input::MouseWentDown()) origin = Input::MousePosition();
    return (Input::MousePosition().x - origin.x) * Service<Application>().ScreenDensity();
}

}  // namespace

void SwipeValue::DescribeSwipe(Fields& f) {
    f("mobileSensitivity", mobileSensitivity);
    f("editorSensitivity", editorSensitivity);
    f("smoothing", smoothing);
    f("smoothSpeed", smoothSpeed).AtLeast(0);
}

void SwipeValue::Follow(float movement) {
    // A movement of 200 at a sensitivity of 0.05 gives 0.1.
    targValue = movement * sensitivity / 100;
    Value = smoothing ? Lerp(Value, targValue, smoothSpeed * Time::Delta()) : targValue;
}

void Input_DeltaSwipeX::Frame() {
    if (Input::Touches().empty()) return Rest();
    const Touch& touch = Input::Touches().front();
    sinceTouchChanged += Time::RealDelta();
    // Spreads a movement over the time since the touch last changed: after three stationary frames
    // of 0.02 seconds, the fourth gets 0.02 / 0.08, a quarter of its delta. A division by zero is
    // replaced by 1 below.
    const float ratio = Time::Delta() / sinceTouchChanged;
    Follow((std::isfinite(ratio) ? ratio : 1) * touch.delta.x);
    if (touch.phase != TouchPhase::Stationary) sinceTouchChanged = 0;
}

void Input_DeltaSwipeX_old::Frame() {
    if (!Input::IsMouseHeld()) return Rest();
    Follow(DragFrom(lastPos));
    // Moving the origin up to the pointer makes the next drag cover one frame only.
    lastPos = Input::MousePosition();
}

void Input_HorizontalStick::Describe(Fields& f) { f("stickSize", stickSize).Above(0); }

void Input_HorizontalStick::Frame() {
    // Clamping before the division keeps Value within -1 and 1: with a stickSize of 3000, a drag
    // of 4500 gives 1 and one of -1500 gives -0.5.
    Value = Input::IsMouseHeld() ? std::clamp(DragFrom(startPos), -stickSize, stickSize) / stickSize : 0;
}

}  // namespace TRAMELGameKit
