#pragma once

#include <array>

#include "kit/namespaces.h"
#include "platform/curve.h"

/// Decorations that keep an object moving for as long as they live. Durations are seconds.
namespace Vostrel {

/// Swells to `_scale` and back, in real time.
class TweenPulse : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Started() override;

    Ref<Object> _rt;
    float _duration = 0;
    Vec3 _scale;
};

/// Moves along a world axis, then jumps back.
class TweenAxisMove : public Component {
public:
    enum class ObjectType { Void, X, Y, Z };

    void Describe(Fields& f) override;

private:
    void Created() override;

    Ref<Object> _object;
    ObjectType _type = ObjectType::Void;
    float _addToAxis = 0;
    float _duration = 0;
};

/// Visits five local positions, then the one it began at.
class TweenPosition : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Created() override;
    void Started() override;

    Ref<Object> rt;
    float duration = 0;  // of each leg
    std::array<Vec3, 5> positions;
    Vec3 initialPosition;
};

/// Turns to `rotation` and back, with a wait before each turn.
class TweenRotation : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Created() override;
    void Started() override;

    Ref<Object> rt;
    Vec3 rotation;  // local Euler degrees
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;  // of the way there
    Vec3 initialRotation;
};

}  // namespace Vostrel
