/*
 * Turns shadow-casting models into flat, coloured triangles at the shadow height. `Triangles`
 * reuses an owner's shadow while its model, its placement and the light stay the same, and
 * otherwise calls `Cast`, which projects the model's point clouds, wraps each in a convex hull and
 * skips those that an earlier hull covers. The clouds are tessellated once per model and kept, as
 * they depend on neither placement nor light.
 */
#include "engine/render/cast_shadows.h"

#include <algorithm>
#include <tuple>

#include "engine/render/model_data.h"

namespace engine {
namespace {

using Polygon = std::vector<Vec2>;

// In metres.
constexpr float TOLERANCE = 0.012f;
// Compared with the diagonal of the box about the placed piece.
constexpr float SMALLEST_PIECE = 0.25f;
constexpr float LEAST_HEIGHT = 0.08f;
// How far a hull may stick out of another and still count as covered.
constexpr float LEAST_OVERHANG = 0.08f;

constexpr Color SHADOW_COLOR{0.13f, 0.16f, 0.52f};

// Positive when the point is left of the line; its size is the distance from the line times the
// length from `from` to `to`.
float Turn(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Anticlockwise.
Polygon ConvexHull(Polygon points) {
    // The two passes below need this order: the first builds the lower side, the second walks back
    // along the upper. There must be at least one point, which holds in `Cast` because an empty
    // cloud never stands up.
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Polygon hull;
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && Turn(hull.end()[-2], hull.back(), point) <= 1e-6f) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of each side is also the first of the other, so it is dropped here.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

bool Covers(const Polygon& outer, const Polygon& inner) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const Vec2& from = outer[i];
        const Vec2& to = outer[(i + 1) % outer.size()];
        // `Turn` grows with the edge's length, so the limit does too: -0.16 for an edge of 2 m.
        const float least = -LEAST_OVERHANG * glm::distance(from, to);
        if (std::ranges::any_of(inner, [&](Vec2 point) { return Turn(from, to, point) < least; })) return false;
    }
    return true;
}

}  // namespace

/// The corners of each piece that is large enough to matter, the largest piece first.
const std::vector<CastShadows::Cloud>& CastShadows::CloudsOf(const Model& model) {
    const auto [entry, isNew] = clouds.try_emplace(&model);
    if (!isNew) return entry->second;
    // Sorted by volume, largest first, so that `Cast` has the big outlines ready to swallow the
    // smaller ones. A multimap keeps pieces of equal size.
    std::multimap<float, Cloud, std::greater<>> bySize;
    for (const Piece& piece : model.Data().pieces) {
        const Vec3 size = Bounds{Vec3(0), piece.shape.size}.Placed(piece.placement).Size();
        if (!piece.castsShadow || glm::length(size) < SMALLEST_PIECE) continue;
        Cloud cloud;
        for (const Surface::Point& point : Tessellate(piece.shape, TOLERANCE).points) {
            const Vec3 placed = piece.placement * Vec4(point.position, 1);
            if (cloud.empty() || placed != cloud.back()) cloud.push_back(placed);
        }
        bySize.emplace(size.x * size.y * size.z, std::move(cloud));
    }
    for (auto& [size, cloud] : bySize) entry->second.push_back(std::move(cloud));
    return entry->second;
}

CastShadows::Shadow CastShadows::Cast(const DrawList::Caster& caster) {
    Shadow shadow{caster.model, caster.placement};
    std::vector<Polygon> outlines;
    for (const Cloud& cloud : CloudsOf(*caster.model)) {
        Polygon fallen;
        bool standsUp = false;
        for (const Vec3& point : cloud) {
            const Vec3 placed = caster.placement * Vec4(point, 1);
            const Vec3 onGround = lighting.ShadowOf(placed);
            standsUp |= placed.y > lighting.shadowHeight + LEAST_HEIGHT;
            fallen.emplace_back(onGround.x, onGround.z);
        }
        // A piece with no point more than `LEAST_HEIGHT` above the shadow plane casts nothing.
        if (!standsUp) continue;
        Polygon hull = ConvexHull(std::move(fallen));
        if (hull.size() < 3 || std::ranges::any_of(outlines, [&](auto& other) { return Covers(other, hull); }))
            continue;
        // A fan from the first corner fills any convex hull: five corners make three triangles.
        for (std::size_t i = 2; i < hull.size(); ++i) {
            shadow.corners.insert(shadow.corners.end(), {hull[0], hull[i - 1], hull[i]});
        }
        outlines.push_back(std::move(hull));
    }
    return shadow;
}

const std::vector<DrawList::Corner>& CastShadows::Triangles(const DrawList& list) {
    // The strength is not compared, because it only affects the colour, which is worked out anew
    // in each call.
    if (list.lighting.toLight != lighting.toLight || list.lighting.shadowHeight != lighting.shadowHeight)
        shadows.clear();
    // Must be set before `Cast`, which projects with it.
    lighting = list.lighting;
    const Bytes color = Premultiplied(SHADOW_COLOR.WithAlpha(lighting.shadowStrength));
    std::map<Handle, Shadow> kept;
    triangles.clear();
    for (const DrawList::Caster& caster : list.casters) {
        // Shadows still in use move to the new map; those of owners no longer listed vanish when
        // it replaces the old one.
        Shadow& shadow = kept[caster.owner] = std::move(shadows[caster.owner]);
        if (shadow.model != caster.model || shadow.placement != caster.placement) shadow = Cast(caster);
        for (const Vec2& corner : shadow.corners) {
            // The outline is flat, so its y is the world's z.
            triangles.push_back({{corner.x, lighting.shadowHeight, corner.y}, {}, color});
        }
    }
    shadows = std::move(kept);
    return triangles;
}

}  // namespace engine
