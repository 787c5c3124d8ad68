#pragma once

#include <optional>

#include "platform/physics.h"

namespace engine {

using namespace platform;

/// The shape of a collider: a box, or every point within `radius` of a line along the shape's y axis, which makes a
/// capsule or a sphere.
struct Solid {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;  // of the box, or of the line
    float radius = 0;
    bool isBox = false;

    static Solid Box(Vec3 center, Vec3 halfSize, Quat rotation) { return {center, rotation, halfSize, 0, true}; }
    static Solid Sphere(Vec3 center, float radius) { return {center, {}, {}, radius}; }
    static Solid Capsule(Vec3 center, Quat rotation, float radius, float halfLine) {
        return {center, rotation, UP * halfLine, radius};
    }

    struct Hit {
        float distance;
        Vec3 normal;
    };

    BoundingBox Bounds() const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// Where the ray enters; nothing when it starts inside.
    std::optional<Hit> Cast(const Ray& ray) const;
    bool Overlaps(const Solid& other) const;
    bool IsAlmost(const Solid& other) const;
    /// The same shape in the unscaled space of something placed there.
    Solid SeenFrom(Vec3 position, Quat turn) const;
};

inline bool Overlap(const BoundingBox& a, const BoundingBox& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

inline BoundingBox Union(const BoundingBox& a, const BoundingBox& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

inline BoundingBox Widened(const BoundingBox& box, float margin) { return {box.min - margin, box.max + margin}; }

/// The stretch of a ray's line that lies in a box, and the axis of the face that it enters by.
struct Passage {
    float enter, leave;
    int axis;
};
std::optional<Passage> PassThrough(const BoundingBox& box, const Ray& ray);

}  // namespace engine
