/*
 * Finds routes across one mesh. FindRoute tries a straight line, then a full search, and when the
 * goal is cut off it prefers an end beside a hole. Its last resort reads what the search left in
 * the query object, so the order of these calls matters. Corners turns the polygons of a route
 * into points to walk through.
 */
#include <algorithm>
#include <limits>

#include "engine/navigation/walk_mesh.h"

namespace engine {

using navigation_settings::MAX_PATH;

Route WalkMesh::FindRoute(MeshPoint from, Vec3 goal) const {
    // With no limit on the distance, a goal off the mesh is replaced by the nearest point on it.
    const auto to = Nearest(goal, std::numeric_limits<float>::max());
    if (!to) return {};
    Route straight = Straight(from, *to);
    if (straight.status == PathStatus::Complete) return straight;
    Route route = Searched(from, *to);
    if (route.status != PathStatus::Partial) return route;

    // A search leads everyone to the same spot; going straight ahead spreads a crowd along the wall.
    if (straight.length > 0 && IsAtHole(straight.end)) return straight;
    if (IsAtHole(route.end)) return route;
    // This must follow the failed search directly, as another search would overwrite the closed
    // list. The second search can reach its own target and be Complete, so the status is set back
    // to Partial: the real goal is still cut off.
    if (const auto atHole = SearchedPointAtHole(to->position)) route = Searched(from, *atHole);
    route.status = PathStatus::Partial;
    return route;
}

Route WalkMesh::Straight(MeshPoint from, MeshPoint to) const {
    Route route;
    float reached = 0;
    Vec3 normal;
    query.raycast(from.polygon, &from.position.x, &to.position.x, &anywhere, &reached, &normal.x, route.polygons.data(),
                  &route.length, MAX_PATH);
    // Detour reports a huge value when no wall was hit. The last polygon is checked too, because
    // the ray ignores height and could end on another floor.
    const bool arrives = reached > 1 && route.length > 0 && route.polygons[route.length - 1] == to.polygon;
    route.status = arrives ? PathStatus::Complete : PathStatus::Partial;
    route.end = Lerp(from.position, to.position, reached);
    return route;
}

Route WalkMesh::Searched(MeshPoint from, MeshPoint to) const {
    Route route;
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &anywhere, route.polygons.data(),
                   &route.length, MAX_PATH);
    // Without polygons the status stays None, which FindRoute returns as it is.
    if (route.length == 0) return route;
    const dtPolyRef last = route.polygons[route.length - 1];
    route.status = last == to.polygon ? PathStatus::Complete : PathStatus::Partial;
    // On a partial route the last polygon is the one the search found closest to the goal, and the
    // route ends at its point nearest to that goal.
    query.closestPointOnPoly(last, &to.position.x, &route.end.x, nullptr);
    return route;
}

bool WalkMesh::IsAtHole(Vec3 position) const {
    return std::ranges::any_of(holes, [&](const auto& entry) {
        const Solid& hole = entry.second.solid;
        // A cheap circle test sorts out distant holes before the exact one. HoleReach covers the
        // agent's radius and two cells of rounding: 0.5 + 2 * 0.2 = 0.9.
        const float roughReach = hole.halfSize.x + hole.halfSize.z + hole.radius + HoleReach();
        if (SquaredLength(Flattened(hole.center - position)) > roughReach * roughReach) return false;
        // Measured at the height of the hole's centre, so that only the horizontal gap counts.
        const Vec3 level{position.x, hole.center.y, position.z};
        return glm::distance(hole.ClosestPoint(level), level) <= HoleReach();
    });
}

/// Among the polygons that the last search went through, which after a failed one are all that can be reached, the
/// point beside a hole that is nearest to the goal.
std::optional<MeshPoint> WalkMesh::SearchedPointAtHole(Vec3 goal) const {
    std::optional<MeshPoint> best;
    for (const auto& [maker, hole] : holes) {
        const Vec3 halfSize = Widened(hole.solid.Bounds(), HoleReach()).Size() * 0.5f;
        std::array<dtPolyRef, 32> around{};
        int count = 0;
        query.queryPolygons(&hole.solid.center.x, &halfSize.x, &anywhere, around.data(), &count, around.size());
        for (const dtPolyRef polygon : std::span(around.data(), count)) {
            if (!query.isInClosedList(polygon)) continue;
            MeshPoint point{polygon};
            query.closestPointOnPoly(polygon, &hole.solid.center.x, &point.position.x, nullptr);
            const bool isBetter =
                !best || SquaredDistance(point.position, goal) < SquaredDistance(best->position, goal);
            // The box around a turned hole also catches polygons that are not beside it, so the
            // point itself is tested, after the cheaper comparison.
            if (isBetter && IsAtHole(point.position)) best = point;
        }
    }
    return best;
}

std::vector<Vec3> WalkMesh::Corners(Vec3 from, const Route& route) const {
    // A path has at most one corner for each passage between polygons, plus start and end, so 3
    // polygons need no more than 5 places.
    std::vector<Vec3> corners(route.length + 2);
    int count = 0;
    query.findStraightPath(&from.x, &route.end.x, route.polygons.data(), route.length, &corners[0].x, nullptr, nullptr,
                           &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace engine
