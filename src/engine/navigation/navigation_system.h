#pragma once

#include <vector>

#include "engine/navigation/carver.h"
#include "engine/navigation/walker.h"
#include "engine/system.h"

namespace engine {

class NavigationSystem final : public System {
public:
    struct Found {
        WalkableGround* ground;
        MeshPoint point;
    };

    NavigationSystem() : System(Phase::Navigation) {}
    void Step() override;

    /// On any running surface; `position` is in the world.
    std::optional<Found> Nearest(Vec3 position, float maxDistance, AreaMask areas = ALL_AREAS) const;

    /// In order of arrival. Empty entries are swept out in each step.
    std::vector<Ref<WalkableGround>> grounds;
    std::vector<Ref<Carver>> carvers;
    std::vector<Ref<Walker>> walkers;
    int carvingVersion = 0;  // grows when an obstacle comes, goes or moves
};

}  // namespace engine
