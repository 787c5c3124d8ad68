/*
 * Starts endless tweens when a component is created or started, and leaves the motion to the tween
 * system, so there is no work per frame here. Where a tween must come back to its origin, Created
 * records that origin before Started builds the sequence that moves the object.
 */
#include "kit/motion/looping_tweens.h"

#include "platform/fields.h"
#include "platform/tween.h"

namespace Vostrel {

void TweenPulse::Describe(Fields& f) {
    f("_rt", _rt);
    f("_duration", _duration).Above(0);
    f("_scale", _scale);
}

// Yoyo plays every second loop backwards, so a full swell and return takes twice _duration.
void TweenPulse::Started() { Tweens::Scale(_rt, _scale, _duration).SetLoops(Tween::FOREVER, Loop::Yoyo).Unscaled(); }

void TweenAxisMove::Describe(Fields& f) {
    f("_object", _object);
    f("_type", _type);
    f("_addToAxis", _addToAxis);
    f("_duration", _duration).Above(0);
}

void TweenAxisMove::Created() {
    if (_type == ObjectType::Void) return;
    Vec3 end = _object->Position();
    // Turns the type into a vector index, which relies on X, Y and Z following each other in the
    // enum: Y is 2, less 1 for X, gives index 1. Void would give -1 and has returned above.
    end[static_cast<int>(_type) - static_cast<int>(ObjectType::X)] += _addToAxis;
    Tweens::Move(_object, end, _duration).SetLoops(Tween::FOREVER);
}

void TweenPosition::Describe(Fields& f) {
    f("rt", rt);
    f("duration", duration).Above(0);
    f("position1", positions[0]);
    f("position2", positions[1]);
    f("position3", positions[2]);
    f("position4", positions[3]);
    f("position5", positions[4]);
}

void TweenPosition::Created() { initialPosition = rt->LocalPosition(); }

void TweenPosition::Started() {
    const TweenSequence round = Tweens::Sequence(rt);
    // Each leg takes the full duration whatever its length. With the way back that makes six legs,
    // so a duration of 2 gives a round of 12 seconds.
    for (const Vec3& position : positions) round.Append(Tweens::LocalMove(rt, position, duration));
    round.Append(Tweens::LocalMove(rt, initialPosition, duration)).SetLoops(Tween::FOREVER);
}

void TweenRotation::Describe(Fields& f) {
    f("rt", rt);
    f("rotation", rotation);
    f("duration", duration).Above(0);
    f("delay", delay).AtLeast(0);
    f("ease", ease);
}

void TweenRotation::Created() { initialRotation = EulerAngles(rt->LocalRotation()); }

void TweenRotation::Started() {
    // A round lasts twice the sum of delay and duration: 1 and 2 seconds give 6. The chosen ease
    // applies to the first turn only.
    Tweens::Sequence(rt)
        .AppendInterval(delay)
        .Append(Tweens::LocalRotate(rt, rotation, duration).SetEase(ease))
        .AppendInterval(delay)
        .Append(Tweens::LocalRotate(rt, initialRotation, duration))
        .SetLoops(Tween::FOREVER);
}

}  // namespace Vostrel
