#pragma once

#include <string>

#include "kit/namespaces.h"

namespace platform {
class Material;
}

namespace Vostrel {

/// Destroys its object some time after its start.
class SelfDestruct : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Started() override;

    float selfdestruct_in = 4;  // seconds; 0 is never
};

/// Keeps an object's world position in a vector property of a material.
class PositionToMatVector : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Frame() override;

    Ref<Object> _transform;
    Ref<Material> _material;
    std::string _matFloat;
};

/// Slides an object along a world axis, and puts it back at `_axisStart` whenever it is beyond `_axisEnd`.
class TweenAxisMoveLimit : public Component {
public:
    enum class ObjectType { Void, Left, Right, Up, Down, Forward, Back };

    void Describe(Fields& f) override;

private:
    void Frame() override;

    Ref<Object> _object;
    ObjectType _type = ObjectType::Void;
    float _axisStart = 0;
    float _axisEnd = 0;
    float _speed = 0;
};

}  // namespace Vostrel

namespace Pelloquin {

/// Spins its object about its own up axis.
class Rotate : public platform::Component {
public:
    void Describe(platform::Fields& f) override;

private:
    void Frame() override;

    float rotationSpeed = 0;  // 1 is 20 degrees a second
};

}  // namespace Pelloquin
