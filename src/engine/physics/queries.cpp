/*
 * Answers ray and overlap queries from the collider index, which works in moved colliders at each
 * search. The overlap queries gather what they find in a list shared by the run, sort it by
 * distance and copy from it, while CastRay keeps just the nearest hit. The tree hands out
 * colliders in no fixed order, so ties are settled by comparing the colliders themselves.
 */
#include <algorithm>

#include "engine/physics/collider_index.h"
#include "engine/physics/physics_system.h"
#include "platform/run_state.h"

namespace platform::Physics {
namespace {

using engine::ColliderProxy;
using engine::Solid;

struct Found {
    float squaredDistance;
    Ref<Collider> collider;

    bool operator<(const Found& other) const {
        return squaredDistance != other.squaredDistance ? squaredDistance < other.squaredDistance
                                                        : collider < other.collider;
    }
};

/// Valid until the next query.
std::vector<Found>& FindOverlapping(const Solid& shape, LayerMask layers) {
    auto& found = RunState<std::vector<Found>>();
    found.clear();
    engine::RunningColliders().SearchNear(shape.Bounds(), [&](const ColliderProxy& proxy) {
        if (!layers.Contains(proxy.GetLayer()) || !shape.Overlaps(proxy.solid)) return;
        // Measured between centers, so a large collider that reaches deep into the shape may rank
        // behind a small one at its edge.
        found.push_back({SquaredDistance(shape.center, proxy.solid.center), proxy.collider});
    });
    return found;
}

int TakeNearest(std::vector<Found>& found, std::span<Ref<Collider>> buffer) {
    const int count = static_cast<int>(std::min(found.size(), buffer.size()));
    // Sorts only what fits: with 5 found and room for 3, the nearest 3 are written. In a larger
    // buffer, entries past the count keep what they held.
    std::partial_sort(found.begin(), found.begin() + count, found.end());
    for (int i = 0; i < count; ++i) buffer[i] = found[i].collider;
    return count;
}

std::vector<Ref<Collider>> TakeAll(std::vector<Found>& found) {
    std::vector<Ref<Collider>> all(found.size());
    TakeNearest(found, all);
    return all;
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    // Reads maxDistance by reference. It shrinks with each nearer hit, so boxes beyond the nearest
    // one so far are passed over.
    const auto isCrossed = [&](const BoundingBox& box) {
        const auto passage = engine::PassThrough(engine::Widened(box, 0.001f), ray);
        // A ray that starts inside a box has a negative `enter` and still counts; a negative
        // `leave` means the box lies behind it.
        return passage && passage->leave >= 0 && passage->enter <= maxDistance;
    };
    engine::RunningColliders().Search(isCrossed, [&](const ColliderProxy& proxy) {
        if (!layers.Contains(proxy.GetLayer())) return;
        const auto hit = proxy.solid.Cast(ray);
        if (!hit || hit->distance > maxDistance) return;
        // At equal distance the collider that sorts first stays. The first hit may lie exactly at
        // the given range.
        if (nearest && hit->distance == maxDistance && nearest->collider < Ref<Collider>(proxy.collider)) return;
        maxDistance = hit->distance;
        nearest = RayHit{proxy.collider, ray.At(hit->distance), hit->normal, hit->distance};
    });
    return nearest;
}

std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers) {
    return CastRay({from, Normalized(to - from)}, glm::distance(from, to), layers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return TakeAll(FindOverlapping(Solid::Sphere(center, radius), layers));
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) {
    return TakeAll(FindOverlapping(Solid::Box(center, glm::abs(halfSize), rotation), layers));
}

int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Ref<Collider>> buffer) {
    return TakeNearest(FindOverlapping(Solid::Sphere(center, radius), layers), buffer);
}

int OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, std::span<Ref<Collider>> buffer) {
    return TakeNearest(FindOverlapping(Solid::Box(center, glm::abs(halfSize), rotation), layers), buffer);
}

}  // namespace platform::Physics
