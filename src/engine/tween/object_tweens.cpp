/*
 * Tweens an object's scale, position and angles. A Property pairs a getter with a setter, so that
 * a few helpers serve the public functions: Change for a whole vector, ChangeAxis for one number
 * of it, ChangeAngles for turns and Swing for punches and shakes. Swing fixes its points when it
 * is called but reads the rest value only when the tween begins, and then adds a fading offset to
 * it at each step.
 */
#include <algorithm>
#include <glm/vector_relational.hpp>

#include "engine/tween/tween_state.h"
#include "platform/random.h"

namespace platform::Tweens {

namespace {

/// One of an object's three-number properties.
struct Property {
    // Swing finds earlier swings of the same property by this number, so two properties must not
    // share one.
    int id;
    Vec3 (*get)(const Object&);
    void (*set)(Object&, Vec3);
};

constexpr Property SCALE{0, [](const Object& o) { return o.LocalScale(); },
                         [](Object& o, Vec3 v) { o.SetLocalScale(v); }};
constexpr Property POSITION{1, [](const Object& o) { return o.Position(); },
                            [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr Property LOCAL_POSITION{2, [](const Object& o) { return o.LocalPosition(); },
                                  [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Property ANGLES{3, [](const Object& o) { return EulerAngles(o.Rotation()); },
                          [](Object& o, Vec3 v) { o.SetRotation(Euler(v)); }};
constexpr Property LOCAL_ANGLES{4, [](const Object& o) { return EulerAngles(o.LocalRotation()); },
                                [](Object& o, Vec3 v) { o.SetLocalRotation(Euler(v)); }};

Tween Change(Ref<Object> object, Property property, Vec3 to, float duration) {
    // The lambdas here and in the other helpers outlive the call, so they capture by value.
    const auto get = [=] { return property.get(*object); };
    const auto set = [=](Vec3 value) { property.set(*object, value); };
    return To(object, get, set, to, duration);
}

Tween ChangeAxis(Ref<Object> object, Property property, int axis, float to, float duration) {
    const auto get = [=] { return property.get(*object)[axis]; };
    const auto set = [=](float value) {
        // The other two axes are read anew at each step, so tweens of x and y can run on one
        // object together.
        Vec3 all = property.get(*object);
        all[axis] = value;
        property.set(*object, all);
    };
    return To(object, get, set, to, duration);
}

Tween ChangeAngles(Ref<Object> object, Property property, Vec3 to, float duration, Turn turn) {
    return Custom(object, duration, [=]() -> std::function<void(float)> {
        // Read when the tween begins, not when it is made, so a delayed turn starts from the
        // angles the object has by then.
        const Vec3 from = property.get(*object);
        const Vec3 shortest(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
        // From 350 to 10 degrees, the plain difference turns back through 340, while the shortest
        // way goes on through 20 and ends at 370.
        const Vec3 way = turn == Turn::Shortest ? shortest : to - from;
        return [=](float progress) { property.set(*object, from + way * progress); };
    });
}

/// The offset on a way from rest through the given points and back to rest. Each swing is slower than the last.
Vec3 SwingOffset(const std::vector<Vec3>& points, float progress) {
    const int swings = static_cast<int>(points.size()) + 1;
    // Swing number n, counted from one, lasts n units, so n swings take n(n + 1) / 2. With three
    // points there are four swings and 10 units. Progress 0.5 is unit 5: the loop takes off 1 and
    // then 2, which leaves 2 of the 3 units of the third swing, from points[1] to points[2].
    float time = Clamp01(progress) * static_cast<float>(swings * (swings + 1)) / 2;
    int swing = 0;
    while (swing + 1 < swings && time > static_cast<float>(swing + 1)) time -= static_cast<float>(++swing);
    const Vec3 from = swing == 0 ? Vec3() : points[swing - 1];
    const Vec3 to = swing + 1 == swings ? Vec3() : points[swing];
    return Lerp(from, to, Eased(Ease::OutQuad, time / static_cast<float>(swing + 1)));
}

/// Swings about the property's value at rest. What others write meanwhile becomes the new rest, and an earlier swing
/// of the same property is completed first, so that nothing is left out of place.
Tween Swing(Ref<Object> object, Property property, float duration, int vibrato,
            const std::function<Vec3(int, float)>& point) {
    // Two swings at least, so that there is a point to swing to. A vibrato of 10 over half a
    // second makes 5 swings through 4 points.
    const int swings = std::max(2, ToInt(static_cast<float>(vibrato) * duration));
    std::vector<Vec3> points(swings - 1);
    // Strength falls evenly from 1: with 5 swings it is 1, 0.8, 0.6 and 0.4. The points are worked
    // out here, so `point` may refer to the caller's locals.
    for (int i = 0; i < swings - 1; ++i) points[i] = point(i, 1 - static_cast<float>(i) / static_cast<float>(swings));

    for (const auto& earlier : engine::TweensOf(object)) {
        if (earlier->swings != property.id) continue;
        // The end of a swing is at rest, so the new one does not take a displaced value for its
        // rest. An endless swing ignores Complete, and Kill rewinds it instead.
        Tween(earlier).Complete();
        Tween(earlier).Kill();
    }
    const auto tween = engine::StartTween(object, duration);
    tween->swings = property.id;
    tween->begin = [=]() -> std::function<void(float)> {
        return [=, rest = property.get(*object), written = property.get(*object)](float progress) mutable {
            const Vec3 current = property.get(*object);
            // Chosen axis by axis: where the value is no longer what this swing wrote, another has
            // set it, and it becomes the rest. If the swing left x at 2 and x is now 5, the swing
            // goes on about 5.
            rest = glm::mix(rest, current, glm::notEqual(current, written));
            property.set(*object, rest + SwingOffset(points, progress));
            // Read back rather than computed, since a setter and getter may round, and the
            // difference would pass for another's write.
            written = property.get(*object);
        };
    };
    // SwingOffset eases the single swings, so the default ease would bend the time twice.
    return Tween(tween).SetEase(Ease::Linear);
}

Tween Punch(Ref<Object> object, Property property, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Odd points lie on the far side of rest, scaled by the elasticity. With 5 swings and
    // elasticity 0.5 the factors are 1, -0.4, 0.6 and -0.2; with 0, the odd points are at rest.
    return Swing(object, property, duration, vibrato,
                 [&](int i, float strength) { return punch * strength * (i % 2 == 0 ? 1 : -Clamp01(elasticity)); });
}

}  // namespace

Tween Scale(Ref<Object> object, Vec3 to, float duration) { return Change(object, SCALE, to, duration); }

Tween Move(Ref<Object> object, Vec3 to, float duration) { return Change(object, POSITION, to, duration); }

Tween LocalMove(Ref<Object> object, Vec3 to, float duration) { return Change(object, LOCAL_POSITION, to, duration); }

Tween MoveAxis(Ref<Object> object, int axis, float to, float duration) {
    return ChangeAxis(object, POSITION, axis, to, duration);
}

Tween LocalMoveAxis(Ref<Object> object, int axis, float to, float duration) {
    return ChangeAxis(object, LOCAL_POSITION, axis, to, duration);
}

Tween Rotate(Ref<Object> object, Vec3 degrees, float duration, Turn turn) {
    return ChangeAngles(object, ANGLES, degrees, duration, turn);
}

Tween LocalRotate(Ref<Object> object, Vec3 degrees, float duration, Turn turn) {
    return ChangeAngles(object, LOCAL_ANGLES, degrees, duration, turn);
}

Tween Rotate(Ref<Object> object, Quat to, float duration) {
    const auto get = [=] { return object->Rotation(); };
    const auto set = [=](Quat rotation) { object->SetRotation(rotation); };
    return To(object, get, set, to, duration);
}

Tween PunchScale(Ref<Object> object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, SCALE, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(Ref<Object> object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, LOCAL_POSITION, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Ref<Object> object, Vec3 strength, float duration, int vibrato) {
    // One random direction for each point, drawn now, so a looped shake repeats the same path.
    return Swing(object, LOCAL_POSITION, duration, vibrato,
                 [&](int, float left) { return CosmeticRandom().OnUnitSphere() * strength * left; });
}

}  // namespace platform::Tweens
