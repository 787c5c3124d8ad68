/*
 * Answers bounds, nearest-point, ray and overlap questions for boxes, capsules and spheres. A
 * solid is a core, either a box or a line, grown by a radius; points are brought into its own
 * space and their offset from the core is compared with that radius. Two boxes are instead tested
 * by separating axes, and a ray meets a box through `PassThrough`, which also serves plain
 * bounding boxes.
 */
#include "engine/physics/solid.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

constexpr float TINY = 1e-8f;

// The conjugate undoes a rotation only for a unit quaternion, so `rotation` must stay normalized.
Vec3 ToLocal(const Solid& solid, Vec3 point) { return glm::conjugate(solid.rotation) * (point - solid.center); }

/// From the box or line to a point in the solid's own space.
Vec3 OffsetFromCore(const Solid& solid, Vec3 local) {
    // Clamping finds the core's nearest point, so the offset is zero inside. For a half size of
    // (1, 1, 1), the point (3, 0.5, 0) gives (2, 0, 0).
    return local - glm::clamp(local, -solid.halfSize, solid.halfSize);
}

/// The distance along a ray at which it enters a sphere about the origin; negative for a miss.
float EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    const float squaredSpeed = SquaredLength(direction);
    // A ray along a capsule's axis has no sideways direction left once flattened; this keeps it
    // from dividing by zero.
    if (squaredSpeed < TINY) return -1;
    const float nearest = -glm::dot(origin, direction) / squaredSpeed;
    const float depth = radius * radius - SquaredLength(origin + direction * nearest);
    // From (0, 0, -5) along (0, 0, 1) with radius 1, `nearest` is 5 and `depth` 1, so the entry is
    // at 4. A start inside the sphere also comes out negative.
    return depth < 0 ? -1 : nearest - std::sqrt(depth / squaredSpeed);
}

std::optional<Solid::Hit> CastAtBox(const Solid& box, const Ray& ray) {
    const auto passage = PassThrough({-box.halfSize, box.halfSize}, ray);
    // A negative entry means that the ray starts inside the box or that the box lies behind it.
    if (!passage || passage->enter < 0) return {};
    Vec3 normal;
    normal[passage->axis] = ray.direction[passage->axis] > 0 ? -1 : 1;
    return Solid::Hit{passage->enter, normal};
}

std::optional<Solid::Hit> CastAtCapsule(const Solid& capsule, const Ray& ray) {
    if (glm::length(OffsetFromCore(capsule, ray.origin)) < capsule.radius) return {};
    float distance = EnterSphere(Flattened(ray.origin), Flattened(ray.direction), capsule.radius);
    // The side is cast at as an endless cylinder, so a hit beyond the ends of the line is
    // discarded and left to the caps. A miss stays -1 either way.
    if (std::abs(ray.At(distance).y) > capsule.halfSize.y) distance = -1;
    for (const Vec3& cap : {capsule.halfSize, -capsule.halfSize}) {
        const float toCap = EnterSphere(ray.origin - cap, ray.direction, capsule.radius);
        if (toCap >= 0 && (distance < 0 || toCap < distance)) distance = toCap;
    }
    if (distance < 0) return {};
    return Solid::Hit{distance, Normalized(OffsetFromCore(capsule, ray.At(distance)))};
}

/// The distance to a convex shape has one dip along a line, so it is found by narrowing the line.
bool RoundOverlaps(const Solid& round, const Solid& other) {
    const auto gapAt = [&](Vec3 local) {
        return glm::length(OffsetFromCore(other, local)) - round.radius - other.radius;
    };
    const Vec3 middle = ToLocal(other, round.center);
    // The middle is at most `halfSize.y` from any point of the line, and a gap shrinks no faster
    // than one moves. A larger gap therefore rules out contact without a search.
    if (const float gap = gapAt(middle); gap <= 0 || gap > round.halfSize.y) return gap <= 0;

    const Vec3 end = ToLocal(other, round.center + round.rotation * round.halfSize);
    Vec3 from = middle * 2.0f - end, to = end;
    for (int pass = 0; pass < 20; ++pass) {
        const Vec3 third = (to - from) / 3.0f;
        const float first = gapAt(from + third), second = gapAt(to - third);
        const float least = std::min(first, second);
        // Every point left on the line is within one third of a sampled point. With thirds of 1
        // and gaps of 1.4 and 1.2, none can reach zero.
        if (least <= 0 || least > glm::length(third)) return least <= 0;
        if (first < second) {
            to -= third;
        } else {
            from += third;
        }
    }
    // After 20 passes the line is down to about 0.0003 of its length, so a gap that is still
    // positive counts as apart.
    return false;
}

bool BoxesOverlap(const Solid& a, const Solid& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        // Multiplying the axis by the matrix gives its components along the box's own axes;
        // weighted by the half sizes they give how far the box extends along it.
        const float reach = glm::dot(glm::abs(axis * axesA), a.halfSize) + glm::dot(glm::abs(axis * axesB), b.halfSize);
        // The cross product of parallel edges is almost zero and separates nothing, so it is
        // passed over. Boxes that just touch count as overlapping.
        return SquaredLength(axis) > TINY && std::abs(glm::dot(b.center - a.center, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Passage> PassThrough(const BoundingBox& box, const Ray& ray) {
    Passage passage{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), -1};
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], speed = ray.direction[axis];
        // A ray parallel to these two faces never crosses them, so only its origin decides.
        if (std::abs(speed) < TINY) {
            if (origin < box.min[axis] || origin > box.max[axis]) return {};
            continue;
        }
        const float toMin = (box.min[axis] - origin) / speed, toMax = (box.max[axis] - origin) / speed;
        // For faces at -1 and 1, an origin at -3 and a speed of 2, the crossings are at 1 and 2.
        // Taking the smaller as entry works for negative speeds too.
        if (std::min(toMin, toMax) > passage.enter) passage = {std::min(toMin, toMax), passage.leave, axis};
        passage.leave = std::min(passage.leave, std::max(toMin, toMax));
    }
    // The axis is still -1 when the direction is zero. `enter` may be negative for a ray starting
    // inside, which callers must allow for.
    if (passage.axis < 0 || passage.enter > passage.leave) return {};
    return passage;
}

BoundingBox Solid::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

Vec3 Solid::ClosestPoint(Vec3 point) const {
    const Vec3 offset = OffsetFromCore(*this, ToLocal(*this, point));
    const float distance = glm::length(offset);
    // A point inside is its own answer, which also avoids dividing by a zero distance. With radius
    // 1 and distance 4, the point moves back by 0.75 of the offset.
    return distance <= radius ? point : point - rotation * offset * (1 - radius / distance);
}

std::optional<Solid::Hit> Solid::Cast(const Ray& ray) const {
    // The direction is turned but not rescaled, so the hit distance holds for the original ray and
    // only the normal needs turning back.
    const Ray local{ToLocal(*this, ray.origin), glm::conjugate(rotation) * ray.direction};
    auto hit = isBox ? CastAtBox(*this, local) : CastAtCapsule(*this, local);
    if (hit) hit->normal = rotation * hit->normal;
    return hit;
}

bool Solid::Overlaps(const Solid& other) const {
    if (isBox && other.isBox) return BoxesOverlap(*this, other);
    return isBox ? RoundOverlaps(other, *this) : RoundOverlaps(*this, other);
}

bool Solid::IsAlmost(const Solid& other) const {
    constexpr float TOLERANCE = 0.002f;
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows a turn of about half a degree.
    return glm::distance(center, other.center) < TOLERANCE && glm::distance(halfSize, other.halfSize) < TOLERANCE &&
           std::abs(radius - other.radius) < TOLERANCE && std::abs(glm::dot(rotation, other.rotation)) > 0.99999f;
}

Solid Solid::SeenFrom(Vec3 position, Quat turn) const {
    const Quat back = glm::conjugate(turn);
    return {back * (center - position), back * rotation, halfSize, radius, isBox};
}

}  // namespace engine
