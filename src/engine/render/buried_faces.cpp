/*
 * Removes triangles hidden inside opaque convex pieces. Each hull's surface becomes a `Room` of
 * wall planes and a bounding box; the points of other hulls on the same bone are then tested
 * against the rooms that hide things, and the corner lists are shortened in place. Points are left
 * where they are, so the remaining indices stay valid.
 */
#include "engine/render/buried_faces.h"

#include <algorithm>

#include "platform/rendering.h"

namespace engine {
namespace {

constexpr float LEAST_DEPTH = 0.0005f;  // metres; faces that lie flush with each other both stay

/// The inside of a convex surface.
class Room {
public:
    explicit Room(const Surface& surface) {
        if (!surface.points.empty()) bounds = {surface.points[0].position, surface.points[0].position};
        for (const Surface::Point& point : surface.points) bounds = bounds.Joined({point.position, point.position});
        for (std::size_t i = 0; i < surface.corners.size(); i += 3) {
            const auto corner = [&](int n) { return surface.points[surface.corners[i + n]].position; };
            // The winding of the corners decides which side is outward.
            const Vec3 outward = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
            // The dot product of a wall and (point, 1) is the signed distance, negative inside. A
            // wall facing up at height 1 is (0, 1, 0, -1) and gives -0.1 at height 0.9.
            walls.emplace_back(outward, -glm::dot(outward, corner(0)));
        }
    }

    bool Touches(const Room& other) const { return Reaches(other.bounds.min, other.bounds.max); }

    bool Holds(Vec3 point) const {
        return Reaches(point, point) &&
               std::ranges::all_of(walls, [&](Vec4 wall) { return glm::dot(wall, Vec4(point, 1)) < -LEAST_DEPTH; });
    }

private:
    bool Reaches(Vec3 min, Vec3 max) const {
        return glm::all(glm::lessThan(min, bounds.max)) && glm::all(glm::lessThan(bounds.min, max));
    }

    Bounds bounds;
    std::vector<Vec4> walls;
};

void DropInside(const Room& room, Surface& surface) {
    std::vector<bool> inside;
    for (const Surface::Point& point : surface.points) inside.push_back(room.Holds(point.position));
    auto kept = surface.corners.begin();
    for (auto triangle = kept; triangle != surface.corners.end(); triangle += 3) {
        // Three corners inside a convex room mean that the whole triangle is inside.
        if (inside[triangle[0]] && inside[triangle[1]] && inside[triangle[2]]) continue;
        // `kept` never passes `triangle`, so nothing is overwritten before it is read.
        for (const int corner : {0, 1, 2}) *kept++ = triangle[corner];
    }
    surface.corners.erase(kept, surface.corners.end());
}

}  // namespace

void DropBuriedFaces(std::span<Hull> hulls) {
    std::vector<Room> rooms;
    // All rooms are built before any triangle is dropped; a room made from a thinned surface would
    // lack walls and hold too much.
    for (const Hull& hull : hulls) rooms.emplace_back(hull.surface);
    for (std::size_t outer = 0; outer < hulls.size(); ++outer) {
        if (!hulls[outer].hidesWithin) continue;
        for (std::size_t inner = 0; inner < hulls.size(); ++inner) {
            if (inner == outer || hulls[inner].bone != hulls[outer].bone || !rooms[outer].Touches(rooms[inner]))
                continue;
            DropInside(rooms[outer], hulls[inner].surface);
        }
    }
}

}  // namespace engine
