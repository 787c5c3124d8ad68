/*
 * Runs the navigation step and answers position queries across all surfaces. A step goes from
 * cause to effect: obstacles report their moves, grounds bake and cut, walkers find a crowd,
 * crowds advance, and finished builds are announced. Sample and FindPath translate between the
 * world and the space of the ground they found.
 */
#include "engine/navigation/navigation_system.h"

#include "platform/time.h"

namespace engine {

void NavigationSystem::Step() {
    const auto isGone = [](const auto& entry) { return !entry; };
    // The loops below use most entries unchecked, so empty ones have to go first.
    std::erase_if(grounds, isGone);
    std::erase_if(carvers, isGone);
    std::erase_if(walkers, isGone);

    for (const Ref<Carver>& carver : carvers) {
        if (carver->Follow()) ++carvingVersion;
    }
    for (const Ref<WalkableGround>& ground : grounds) ground->Update();
    for (const Ref<Walker>& walker : walkers) walker->Settle();
    for (const Ref<WalkableGround>& ground : grounds) {
        if (Crowd* crowd = ground->CrowdIfAny()) crowd->Step(Time::Delta());
    }
    // A callback may add or destroy surfaces, hence the copy and the check of each entry.
    for (const Ref<WalkableGround>& ground : std::vector(grounds)) {
        if (ground) ground->AnnounceBuild();
    }
}

std::optional<NavigationSystem::Found> NavigationSystem::Nearest(Vec3 position, float maxDistance,
                                                                 AreaMask areas) const {
    std::optional<Found> nearest;
    for (const Ref<WalkableGround>& ground : grounds) {
        if (!ground || !ground->IsOpen()) continue;
        const Vec3 local = ground->ToLocal(position);
        // Mesh bakes a build that was put off, so a query can take as long as a whole bake.
        if (const auto point = ground->Mesh().Nearest(local, maxDistance, areas)) {
            nearest = Found{ground.Pointer(), *point};
            // Later grounds must do better: after a hit 2 away, a search that began with 5 goes on
            // with 2.
            maxDistance = glm::distance(local, point->position);
        }
    }
    return nearest;
}

}  // namespace engine

namespace platform::Navigation {

std::optional<NavPoint> Sample(Vec3 position, float maxDistance, AreaMask areas) {
    const auto found = RunState<engine::NavigationSystem>().Nearest(position, maxDistance, areas);
    if (!found) return {};
    return NavPoint{found->ground->ToWorld(found->point.position), found->ground->Mesh().AreaOf(found->point.polygon)};
}

NavPath FindPath(Vec3 from, Vec3 to) {
    const auto start = RunState<engine::NavigationSystem>().Nearest(from, engine::navigation_settings::PLACEMENT_RANGE);
    if (!start) return {};
    engine::WalkableGround& ground = *start->ground;
    // The goal is looked up on the start's surface only, so a path does not cross from one surface
    // to another.
    const engine::Route route = ground.Mesh().FindRoute(start->point, ground.ToLocal(to));
    NavPath path{route.status, ground.Mesh().Corners(start->point.position, route)};
    for (Vec3& corner : path.corners) corner = ground.ToWorld(corner);
    return path;
}

}  // namespace platform::Navigation
