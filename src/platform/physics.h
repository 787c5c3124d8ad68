#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/component.h"

namespace engine {
class ColliderIndex;
class ColliderProxy;
class DynamicBody;
class JointLink;
struct Solid;
}  // namespace engine

/// Lengths are metres, masses kilograms. Bodies move and contacts are reported in the physics steps; casts and overlap
/// queries always see the colliders as they are at that moment.
namespace platform {

/// How a push is meant: whether mass resists it, and whether it lasts one physics step or acts at once.
enum class Push { Force, Acceleration, Impulse, VelocityChange };

/// World axes, as a set of flags.
enum class Axes { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

/// Owns the colliders on its object and below it, down to the next body. A kinematic body goes where its object is put
/// and pushes others aside. Any other is moved by gravity, pushes and collisions; moving its object teleports it.
///
///     "RigidBody": {"kinematic": true, "mass": 2, "frozenRotation": ["X", "Z"]}
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;
    void Describe(Fields& f) override;

    float mass = 1;
    bool usesGravity = true;
    float drag = 0;  // the share of speed lost in a second, roughly
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;  // 0 to 1
    Axes frozenPosition = Axes::None;
    Axes frozenRotation = Axes::None;

    /// "kinematic" in a file, false by default. Becoming kinematic or inactive stops the body.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// A kinematic or inactive body has no velocity, and ignores everything from here on.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second, about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, Push push = Push::Force);
    void AddTorque(Vec3 torque, Push push = Push::Force);
    /// Pushes the body's centre away from a point `lift` below `center`. The push fades to nothing as the body's
    /// nearest point gets `radius` away from `center`; with a radius of 0 it does not fade.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, Push push = Push::Force);

    /// A body that has been at rest for two seconds sleeps until something disturbs it.
    bool IsSleeping() const;
    void WakeUp();

private:
    void Enabled() override;
    void Disabled() override;
    friend class engine::JointLink;

    bool kinematic = false;
    std::unique_ptr<engine::DynamicBody> dynamic;
};

/// A ball joint with limits between the body on this object and `connectedBody`, for ragdolls. The pose in which they
/// are created is the rest pose. It holds while neither is kinematic, and the two do not collide with each other.
class Joint final : public Component {
public:
    Joint();
    ~Joint() override;
    void Describe(Fields& f) override;

    Ref<RigidBody> connectedBody;
    Vec3 anchor;            // in this object's space
    Vec3 axis = UP;         // along the limb, in this object's space
    float swingLimit = 45;  // degrees away from the axis
    float twistLimit = 20;  // degrees about it, each way

private:
    void Created() override;

    std::unique_ptr<engine::JointLink> link;
};

/// An axis-aligned box in the world.
struct BoundingBox {
    Vec3 min, max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

/// A shape that queries find and bodies meet while it is running. It has its object's layer, tag and scale.
/// Every kind takes "center", "trigger" and "touches" in a file.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Describe(Fields& f) override;

    /// "trigger" in a file. A trigger stops nothing, and reports what overlaps it.
    bool isTrigger = false;
    /// Two colliders meet only when each has the other's layer here. Queries take no notice of it.
    LayerMask touches = LayerMask::All();

    /// In the object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    /// The nearest body on this object or above it. Empty for a static collider.
    Ref<RigidBody> AttachedBody() const;
    BoundingBox Bounds() const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// The shape in the world, for the engine.
    virtual engine::Solid WorldSolid() const = 0;

protected:
    void Reshaped();

private:
    void Enabled() override;
    void Disabled() override;
    void Moved() override;
    friend class engine::ColliderIndex;

    Vec3 center;
    std::unique_ptr<engine::ColliderProxy> proxy;
};

///     "BoxCollider": {"center": [0, -0.5, 0], "size": [16, 1, 40]}
class BoxCollider final : public Collider {
public:
    void Describe(Fields& f) override;
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    engine::Solid WorldSolid() const override;

private:
    Vec3 size{1};
};

///     "SphereCollider": {"radius": 2, "trigger": true}
class SphereCollider final : public Collider {
public:
    void Describe(Fields& f) override;
    float Radius() const { return radius; }
    void SetRadius(float value);
    engine::Solid WorldSolid() const override;

private:
    float radius = 0.5f;
};

/// Lies along its object's "axis": "X", "Y" (the default) or "Z". The height includes both caps.
///
///     "CapsuleCollider": {"center": [0, 0.6, 0], "radius": 0.25, "height": 1.2}
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& f) override;
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    engine::Solid WorldSolid() const override;

private:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
};

/// Two solid colliders that touch, as one of them sees it.
struct Collision {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 point;
    Vec3 normal;            // away from the other
    Vec3 relativeVelocity;  // the other's less our own, before the step
};

/// Inherit this beside `Component` to hear of contacts. The calls go to the running components on a collider's object
/// and on its body's object, on both sides, after each physics step: enter in the first step of a contact, stay in each
/// later one, exit in the step after the last. A collider that is switched off or destroyed leaves without an exit.
class ContactListener {
public:
    /// One of the two colliders is a trigger, and one has a body, which may be kinematic.
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerStayed(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}

    /// Neither is a trigger, and one has a body that is not kinematic.
    virtual void CollisionEntered(const Collision&) {}
    virtual void CollisionStayed(const Collision&) {}
    virtual void CollisionExited(const Collision&) {}

protected:
    ~ContactListener() = default;
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries find triggers too.
namespace Physics {

inline const Vec3 GRAVITY{0, -9.81f, 0};
inline constexpr float ANY_DISTANCE = 1e6f;

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = ANY_DISTANCE, LayerMask layers = LayerMask::All());
std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());

/// The colliders that the shape touches, those whose centres are nearest to its own first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers = LayerMask::All());

/// The same without allocating: fills the front of `buffer` with the nearest that fit, and says how many.
int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Ref<Collider>> buffer);
int OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, std::span<Ref<Collider>> buffer);

}  // namespace Physics

}  // namespace platform
