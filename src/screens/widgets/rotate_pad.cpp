/*
 * Turns a pivot by horizontal drags and lets it coast afterwards. During a drag each event turns
 * it directly and records a speed, and after release Frame uses up that speed.
 */
#include "screens/widgets/rotate_pad.h"

#include "platform/fields.h"
#include "platform/time.h"

namespace Vostrel {
namespace {

// In degrees about the up axis, set again at each enabling.
constexpr float FIRST_ANGLE = 220;
constexpr float SLOWEST = 0.001f;

}  // namespace

void RotatePad::Describe(Fields& f) {
    PointerReceiver::Describe(f);
    f("pivot", pivot);
    f("anglularFactor", anglularFactor).Above(0);
}

void RotatePad::Enabled() { pivot->SetLocalRotation(AngleAxis(FIRST_ANGLE, UP)); }

void RotatePad::PointerDown(const PointerEvent& event) {
    PointerReceiver::PointerDown(event);
    draging = true;
}

void RotatePad::DragBegin(const PointerEvent& event) {
    PointerReceiver::DragBegin(event);
    Follow(event);
    draging = true;
}

void RotatePad::Drag(const PointerEvent& event) {
    PointerReceiver::Drag(event);
    Follow(event);
}

void RotatePad::DragEnd(const PointerEvent& event) {
    PointerReceiver::DragEnd(event);
    Follow(event);
    draging = false;
}

float RotatePad::CalulateVelocity(const PointerEvent& event) {
    // A frame with no game time would divide by zero, so it counts as no speed. Ten pixels in 0.02
    // seconds give 500 pixels a second.
    return Time::Delta() > 0 ? event.delta.x / Time::Delta() : 0;
}

void RotatePad::Follow(const PointerEvent& event) {
    Velocity = CalulateVelocity(event);
    TurnBy(event.delta.x);
}

void RotatePad::Frame() {
    if (draging || std::abs(Velocity) < SLOWEST) return;
    // Loses a share of what is left: at 0.02 seconds a frame, 500 falls to 490. Such a decay only
    // nears zero, so SLOWEST ends it.
    Velocity = Lerp(Velocity, 0.0f, Time::Delta());
    TurnBy(Velocity * Time::Delta());
}

void RotatePad::TurnBy(float pixels) {
    // With a factor of 2, 30 pixels to the right turn the pivot by -15 degrees.
    pivot->SetLocalRotation(pivot->LocalRotation() * AngleAxis(-pixels / anglularFactor, UP));
}

}  // namespace Vostrel
