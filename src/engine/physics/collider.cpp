/*
 * Describes box, sphere and capsule colliders and turns them into a Solid in the world, from which
 * bounds and closest points are worked out afresh on each call. While a collider is enabled it
 * owns a ColliderProxy, its entry in the collider index. Setters and moves only mark that proxy
 * stale, and the index later asks for WorldSolid again.
 */
#include <algorithm>

#include "engine/physics/collider_index.h"
#include "platform/fields.h"

namespace platform {

using engine::Solid;

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& f) {
    f("center", center);
    f("trigger", isTrigger);
    f("touches", touches);
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    Reshaped();
}

Ref<RigidBody> Collider::AttachedBody() const { return Owner().GetInParents<RigidBody>(); }
BoundingBox Collider::Bounds() const { return WorldSolid().Bounds(); }
Vec3 Collider::ClosestPoint(Vec3 point) const { return WorldSolid().ClosestPoint(point); }

void Collider::Reshaped() {
    if (proxy) proxy->MarkStale();
}

void Collider::Enabled() { proxy = std::make_unique<engine::ColliderProxy>(*this); }
void Collider::Disabled() { proxy.reset(); }
void Collider::Moved() { Reshaped(); }

void BoxCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("size", size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshaped();
}

Solid BoxCollider::WorldSolid() const {
    // A mirrored object has a negative scale, but half sizes must not be negative.
    return Solid::Box(Owner().ToWorld(Center()), glm::abs(size * Owner().WorldScale()) * 0.5f, Owner().Rotation());
}

void SphereCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("radius", radius).AtLeast(0);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshaped();
}

Solid SphereCollider::WorldSolid() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    // A sphere cannot be stretched, so the largest scale counts: 1, 3, 2 triples the radius.
    return Solid::Sphere(Owner().ToWorld(Center()), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("radius", radius).AtLeast(0);
    f("height", height).AtLeast(0);
    f("axis", axis);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    Reshaped();
}

Solid CapsuleCollider::WorldSolid() const {
    const int along = static_cast<int>(axis);
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Quat rotation = Owner().Rotation();
    // A Solid's capsule lies along its Y. Which end comes first does not matter, as both are
    // alike.
    if (axis != Axis::Y) rotation *= AngleAxis(90, axis == Axis::X ? FORWARD : RIGHT);
    // The height includes the round ends: height 2 and radius 0.5 leave a half length of 0.5, and
    // a height below twice the radius leaves 0.
    return Solid::Capsule(Owner().ToWorld(Center()), rotation, worldRadius,
                          std::max(height * scale[along] / 2 - worldRadius, 0.0f));
}

}  // namespace platform
