/*
 * Moves, spins or removes objects with plain per-frame steps or a timed destruction, without
 * tweens. The movers scale their step by the frame's time, so their speed doesn't depend on the
 * frame rate. PositionToMatVector moves nothing and only copies a position to a material each
 * frame.
 */
#include "kit/motion/movers.h"

#include "platform/fields.h"
#include "platform/rendering.h"
#include "platform/time.h"

namespace Vostrel {

void SelfDestruct::Describe(Fields& f) { f("selfdestruct_in", selfdestruct_in).AtLeast(0); }

void SelfDestruct::Started() {
    if (selfdestruct_in != 0) Destroy(Owner(), selfdestruct_in);
}

void PositionToMatVector::Describe(Fields& f) {
    f("_transform", _transform);
    f("_material", _material);
    f("_matFloat", _matFloat).NotEmpty();
}

void PositionToMatVector::Frame() { _material->SetVector(_matFloat, Vec4(_transform->Position(), 0)); }

void TweenAxisMoveLimit::Describe(Fields& f) {
    f("_object", _object);
    f("_type", _type);
    f("_axisStart", _axisStart);
    f("_axisEnd", _axisEnd);
    f("_speed", _speed);
}

void TweenAxisMoveLimit::Frame() {
    using enum ObjectType;
    if (_type == Void) return;
    // Left and Right share axis 0, Up and Down axis 1, Forward and Back axis 2; the next line
    // gives the pair its signs.
    const int axis = _type == Left || _type == Right ? 0 : _type == Up || _type == Down ? 1 : 2;
    const float velocity = _type == Right || _type == Up || _type == Forward ? _speed : -_speed;
    Vec3 position = _object->Position();
    position[axis] += velocity * Time::Delta();
    // The overshoot is dropped: with an end of 10 and a start of 0, a step from 9.9 to 10.2 lands
    // on exactly 0.
    if (position[axis] > _axisEnd) position[axis] = _axisStart;
    _object->SetPosition(position);
}

}  // namespace Vostrel

namespace Pelloquin {

using namespace platform;

void Rotate::Describe(Fields& f) { f("rotationSpeed", rotationSpeed); }

void Rotate::Frame() {
    constexpr float DEGREES_PER_SECOND = 20;
    const Quat turn = AngleAxis(Time::Delta() * rotationSpeed * DEGREES_PER_SECOND, UP);
    // Multiplying on the right turns about the object's own axis and not its parent's. The result
    // is the input of the next frame, so normalizing keeps rounding errors from piling up.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
}

}  // namespace Pelloquin
