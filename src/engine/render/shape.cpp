/*
 * Builds triangle meshes with normals for parametric shapes. Boxes, planes and round shapes sweep
 * a profile around a path, while roofs, outlines and sharp boxes are extruded; both ways lay down
 * rings of points, join them and close what stays open. Triangles are turned to agree with the
 * point normals, so the builders must set good normals but need not care about winding. Taper and
 * lean are applied to the upright mesh, and faceting comes last.
 */
#include "engine/render/shape.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace engine {
namespace {

/// A point of a cross-section, and the way out from it.
struct Edge {
    Vec2 point, normal;
};
using Section = std::vector<Edge>;

constexpr float SHARPEST_SMOOTH_BEND = 0.76f;  // a cosine: 40 degrees

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// The counts are few, so that shapes of nearly one size (a head and its hair) have parallel faces.
int SegmentsAround(float radius, float tolerance) {
    // The count at which a chord strays from the circle by about the tolerance. Radius 0.5 with
    // tolerance 0.01 needs 15.7; 12 is refused, since it serves only up to 13.8, and 16 is
    // returned.
    const float needed = PI * std::sqrt(radius / (2 * tolerance));
    for (const int count : {4, 6, 8, 12, 16, 24, 32}) {
        if (needed <= static_cast<float>(count) * 1.15f) return count;
    }
    // A ceiling: very large radii stray further than the tolerance.
    return 48;
}

int QuarterSteps(float radius, float tolerance) { return std::max(1, SegmentsAround(radius, tolerance) / 4); }

/// Angles are in quarter turns.
void AddArc(Section& section, Vec2 center, float radius, float from, float to, int steps) {
    // Both ends are included, so there are steps + 1 points.
    for (int i = 0; i <= steps; ++i) {
        const Vec2 out = Heading(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)) * PI / 2);
        section.push_back({center + out * radius, out});
    }
}

/// The outside is on the right of the way. A sharp corner is there twice, once for each side.
Section WithNormals(const std::vector<Vec2>& points, bool closed) {
    const std::size_t count = points.size();
    // Turns the side a quarter to the right: a side along (1, 0) gets the normal (0, -1), which is
    // outward for an anticlockwise outline. The index wraps around.
    const auto sideNormal = [&](std::size_t side) {
        const Vec2 along = points[(side + 1) % count] - points[side % count];
        return Vec2(Normalized({along.y, -along.x, 0}));
    };
    Section section;
    for (std::size_t i = 0; i < count; ++i) {
        // The ends of an open line have one side only and use its normal twice, so they yield a
        // single point.
        const Vec2 after = sideNormal(closed || i + 1 < count ? i : i - 1);
        const Vec2 before = closed || i > 0 ? sideNormal(i + count - 1) : after;
        if (glm::dot(before, after) > SHARPEST_SMOOTH_BEND) {
            section.push_back({points[i], glm::normalize(before + after)});
        } else {
            // At a right angle the dot product is 0, so a closed square gives eight points and
            // each side keeps its own normal.
            section.insert(section.end(), {{points[i], before}, {points[i], after}});
        }
    }
    return section;
}

// Not normalized: its length is twice the triangle's area, which the callers use to detect empty
// triangles.
Vec3 FaceNormal(const Surface& surface, unsigned a, unsigned b, unsigned c) {
    const Vec3 origin = surface.points[a].position;
    return glm::cross(surface.points[b].position - origin, surface.points[c].position - origin);
}

/// Winds the triangle to agree with its normals, and drops it if it has no area.
void AddTriangle(Surface& surface, unsigned a, unsigned b, unsigned c) {
    const Vec3 face = FaceNormal(surface, a, b, c);
    // Many builders rely on this, as their rings may collapse to a point at a pole or repeat a
    // point at a corner.
    if (SquaredLength(face) < 1e-13f) return;
    const Vec3 outward = surface.points[a].normal + surface.points[b].normal + surface.points[c].normal;
    if (glm::dot(face, outward) < 0) std::swap(b, c);
    surface.corners.insert(surface.corners.end(), {a, b, c});
}

/// Joins all the points so far, which are closed rings of equal length.
void JoinRings(Surface& surface, std::size_t ringLength) {
    const auto length = static_cast<unsigned>(ringLength);
    // The last ring has no successor. Within a ring the index wraps, so with four points the last
    // quad joins 3 to 0.
    for (unsigned ring = 0; ring + length < surface.points.size(); ring += length) {
        for (unsigned i = 0; i < length; ++i) {
            const unsigned a = ring + i, b = ring + (i + 1) % length;
            AddTriangle(surface, a, b, b + length);
            AddTriangle(surface, a, b + length, a + length);
        }
    }
}

/// Carries a profile of (distance outward, y) around a path in the xz plane.
Surface Sweep(const Section& profile, const Section& path) {
    Surface surface;
    for (const Edge& row : profile) {
        for (const Edge& column : path) {
            // A path point is moved along its own normal by the profile's distance, so a path of
            // coinciding points with different normals opens into an arc. The path's second
            // coordinate becomes z.
            const Vec2 place = column.point + column.normal * row.point.x;
            const Vec2 out = column.normal * row.normal.x;
            surface.points.push_back({{place.x, row.point.y, place.y}, {out.x, row.normal.y, out.y}});
        }
    }
    JoinRings(surface, path.size());
    return surface;
}

Surface Revolve(const Section& profile, int segments) {
    Section circle;
    for (int i = 0; i < segments; ++i) {
        // All points sit on the axis, so the profile's x is the radius. The half step centres a
        // face on the negative z axis for any count; four segments start at -45 degrees and give a
        // square parallel to the axes.
        circle.push_back(
            {{}, Heading((static_cast<float>(i) + 0.5f) * 2 * PI / static_cast<float>(segments) - PI / 2)});
    }
    return Sweep(profile, circle);
}

bool IsEar(const std::vector<Vec2>& points, const std::vector<unsigned>& left, std::array<unsigned, 3> ear) {
    const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
    // Straight corners count as ears too: AddTriangle drops their empty triangle, and the point is
    // out of the way. Another point inside or on the border of the triangle blocks it, unless it
    // coincides with one of its corners.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](unsigned other) {
               const Vec2& p = points[other];
               if (p == a || p == b || p == c) return false;
               return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

/// Fills an anticlockwise outline by clipping its ears.
void AddCap(Surface& surface, const std::vector<Vec2>& outline, float z, float facing) {
    // The cap gets its own points, because the wall's have sideways normals.
    const auto first = static_cast<unsigned>(surface.points.size());
    for (const Vec2& point : outline) surface.points.push_back({{point, z}, {0, 0, facing}});
    std::vector<unsigned> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Starts over after each cut, since removing a point can turn an earlier one into an ear. It
    // ends with two points left, or after a whole pass without an ear. A simple outline of five
    // corners gives three triangles.
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        if (!IsEar(outline, left, ear)) {
            ++i;
            continue;
        }
        AddTriangle(surface, first + ear[0], first + ear[1], first + ear[2]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
}

Surface Extrude(std::vector<Vec2> outline, float depth) {
    float area = 0;
    // Sums to twice the signed area. A negative sum means clockwise, which would point the wall
    // normals inwards and defeat the ear test.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);

    Surface surface;
    const Section wall = WithNormals(outline, true);
    for (const float z : {-depth / 2, depth / 2}) {
        for (const Edge& edge : wall) surface.points.push_back({{edge.point, z}, {edge.normal, 0}});
    }
    // Must come before the caps, because it takes every point so far for part of a ring.
    JoinRings(surface, wall.size());
    AddCap(surface, outline, -depth / 2, -1);
    AddCap(surface, outline, depth / 2, 1);
    return surface;
}

/// The outline of a rectangle with round corners.
Section RoundedPath(Vec2 half, float radius, int steps) {
    Section path;
    const Vec2 inner = half - radius;
    float quarter = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // With radius 0 the points of each corner coincide and only their normals fan out; Sweep's
        // distance then makes the curve. For half (2, 1) and radius 0.5 the inner corner is (1.5,
        // 0.5), and distance 0.5 reaches 2 and 1.
        AddArc(path, inner * corner, 0, quarter, quarter + 1, steps);
        ++quarter;
    }
    return path;
}

/// Fills the convex ring of points that starts at `first`.
void CloseRing(Surface& surface, std::size_t first, std::size_t length) {
    const auto hub = static_cast<unsigned>(first);
    // A fan around the first point: eight points give six triangles.
    for (unsigned i = 1; i + 1 < length; ++i) AddTriangle(surface, hub, hub + i, hub + i + 1);
}

Surface Box(Vec3 half, float round, float tolerance) {
    const float radius = std::min({round, half.x, half.y, half.z});
    // Rounding this small would hardly show, so the edges stay sharp.
    if (radius < tolerance * 1.5f) {
        return Extrude({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, half.z * 2);
    }
    const int steps = QuarterSteps(radius, tolerance);
    Section profile;
    // Distances run from 0 out to the radius and back, so the first and last rings are the inner
    // rectangle at the very bottom and top. Their normals point straight down and up, and the two
    // fans below can reuse their points.
    AddArc(profile, {0, radius - half.y}, radius, -1, 0, steps);
    AddArc(profile, {0, half.y - radius}, radius, 0, 1, steps);
    const Section path = RoundedPath({half.x, half.z}, radius, steps);
    Surface surface = Sweep(profile, path);
    CloseRing(surface, 0, path.size());
    CloseRing(surface, surface.points.size() - path.size(), path.size());
    return surface;
}

Surface Plane(Vec2 half, float round, float tolerance) {
    const float radius = std::min({round, half.x, half.y});
    const Section path = RoundedPath(half, radius, QuarterSteps(radius, tolerance));
    // A single ring leaves nothing to join, so the fan makes the whole surface, with every normal
    // up.
    Surface surface = Sweep({{{radius, 0}, {0, 1}}}, path);
    CloseRing(surface, 0, path.size());
    return surface;
}

Section CylinderProfile(float radius, float half, float round, float tolerance) {
    round = std::min({round, radius, half});
    if (round < tolerance * 1.5f) return WithNormals({{0, -half}, {radius, -half}, {radius, half}, {0, half}}, false);
    const int steps = QuarterSteps(round, tolerance);
    // Begins and ends on the axis, so the revolved surface closes itself without separate caps.
    Section profile{{{0, -half}, {0, -1}}};
    AddArc(profile, {radius - round, round - half}, round, -1, 0, steps);
    AddArc(profile, {radius - round, half - round}, round, 0, 1, steps);
    profile.push_back({{0, half}, {0, 1}});
    return profile;
}

/// Spheres and domes are made of size 1, and stretched afterwards.
Section Profile(const Shape& shape, int segments, float tolerance) {
    const Vec3 half = shape.size * 0.5f;
    const int steps = std::max(1, (segments + 1) / 4);
    // Half the length of the capsule's straight part: size (1, 2, 1) gives 0.5, and the round ends
    // reach 1. If it is wider than tall this is 0, leaving a sphere as wide as size.x.
    const float straight = std::max(0.0f, half.y - half.x);
    Section profile;
    switch (shape.kind) {
        case Shape::Kind::Sphere:
            // At least two steps, as a single one would join pole to pole and enclose nothing.
            AddArc(profile, {}, 0.5f, -1, 1, std::max(2, segments / 2));
            break;
        case Shape::Kind::Dome:
            // The flat base. The arc repeats the rim with an outward normal, which keeps that edge
            // sharp.
            profile = {{{0, -0.25f}, {0, -1}}, {{0.5f, -0.25f}, {0, -1}}};
            AddArc(profile, {0, -0.25f}, 0.5f, 0, 1, std::max(2, steps));
            break;
        case Shape::Kind::Capsule:
            AddArc(profile, {0, -straight}, half.x, -1, 0, steps);
            AddArc(profile, {0, straight}, half.x, 0, 1, steps);
            break;
        case Shape::Kind::Torus:
            // A full turn around the tube, whose first and last points coincide and close it. Size
            // x 2 and y 0.5 put a tube of radius 0.25 at 0.75, so the outside is at 1.
            AddArc(profile, {half.x - half.y, 0}, half.y, 0, 4, SegmentsAround(half.y, tolerance));
            break;
        case Shape::Kind::Disc:
            // Without a hole the inner ring collapses to the centre, and half of the triangles are
            // dropped as empty.
            return {{{half.x, 0}, {0, 1}}, {{shape.hole / 2, 0}, {0, 1}}};
        case Shape::Kind::Lathe:
            return WithNormals(shape.points, false);
        default:
            return CylinderProfile(half.x, half.y, shape.round, tolerance);
    }
    return profile;
}

void Stretch(Surface& surface, Vec3 scale) {
    // Dividing the normals by the scale keeps them perpendicular to a surface stretched unevenly;
    // their length is no longer 1.
    for (Surface::Point& point : surface.points) point = {point.position * scale, point.normal / scale};
}

Surface Revolved(const Shape& shape, float tolerance) {
    const int segments =
        shape.sides ? shape.sides : SegmentsAround(std::max(shape.size.x, shape.size.z) / 2, tolerance);
    Surface surface = Revolve(Profile(shape, segments, tolerance), segments);
    if (shape.kind == Shape::Kind::Sphere) Stretch(surface, shape.size);
    // The unit dome is only 0.5 high, hence the doubled y.
    if (shape.kind == Shape::Kind::Dome) Stretch(surface, shape.size * Vec3(1, 2, 1));
    return surface;
}

Surface Upright(const Shape& shape, float tolerance) {
    const Vec3 half = shape.size * 0.5f;
    switch (shape.kind) {
        case Shape::Kind::Box:
            return Box(half, shape.round, tolerance);
        case Shape::Kind::Plane:
            return Plane({half.x, half.z}, shape.round, tolerance);
        case Shape::Kind::Roof:
            return Extrude({{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}, shape.size.z);
        case Shape::Kind::Outline:
            return Extrude(shape.points, shape.size.z);
        default:
            return Revolved(shape, tolerance);
    }
}

void TaperAndLean(Surface& surface, const Shape& shape) {
    // Change of scale per unit of height, counted from the bottom, which stays in place. Taper 0.5
    // over height 2 gives -0.25: scale 0.75 halfway up and 0.5 at the top.
    const Vec2 narrowing = (shape.taper - 1.0f) / shape.size.y;
    const Vec2 slope = shape.lean / shape.size.y;
    for (auto& [position, normal] : surface.points) {
        const float height = position.y + shape.size.y / 2;
        const Vec2 scale = 1.0f + narrowing * height;
        const Vec2 across{position.x, position.z};
        // The lower limit avoids a division by zero where a taper of 0 closes to a point.
        const Vec2 out = Vec2(normal.x, normal.z) / glm::max(scale, Vec2(0.001f));
        const Vec2 moved = across * scale + slope * height;
        // Tilts the normal with the side: a narrowing shape has its side normals turned upwards.
        normal = {out.x, normal.y - glm::dot(out, across * narrowing + slope), out.y};
        position = {moved.x, position.y, moved.y};
    }
}

Surface Faceted(const Surface& smooth) {
    Surface flat;
    for (std::size_t i = 0; i < smooth.corners.size(); i += 3) {
        const Vec3 face = FaceNormal(smooth, smooth.corners[i], smooth.corners[i + 1], smooth.corners[i + 2]);
        // Tapering can flatten triangles that had an area before, and their normal could not be
        // normalized.
        if (SquaredLength(face) < 1e-13f) continue;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            flat.corners.push_back(static_cast<unsigned>(flat.points.size()));
            // Points are not shared between triangles, so each face keeps one flat normal.
            flat.points.push_back({smooth.points[smooth.corners[corner]].position, glm::normalize(face)});
        }
    }
    return flat;
}

}  // namespace

Surface Tessellate(const Shape& shape, float tolerance) {
    Surface surface = Upright(shape, tolerance);
    // Both are measured per unit of height, so a shape without height is left as it is.
    if (shape.size.y > 0 && (shape.taper != Vec2(1) || shape.lean != Vec2(0))) TaperAndLean(surface, shape);
    // Faceting after the taper takes the face normals from the final positions.
    return shape.sides ? Faceted(surface) : surface;
}

}  // namespace engine
