#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/crowd.h"
#include "engine/navigation/walk_mesh.h"

namespace engine {

/// A surface's mesh and crowd, and the way between their space and the world.
class WalkableGround final : public Tracked {
public:
    explicit WalkableGround(NavSurface& surface) : surface(surface) {}

    void Build();
    void BuildAsync(Action done);
    void Close() { crowd.reset(); }
    bool IsOpen() const { return surface.IsRunning(); }

    /// Works on a build in the background, and cuts the holes that have changed.
    void Update();
    /// Calls back those who waited for a build that is over.
    void AnnounceBuild();

    /// Bakes a mesh that was put off.
    WalkMesh& Mesh();
    /// With room for one more, if that can be had.
    Crowd& OpenCrowd();
    Crowd* CrowdIfAny() const { return crowd.get(); }

    Quat Rotation() const { return surface.Owner().Rotation(); }
    Vec3 ToWorld(Vec3 point) const;
    Vec3 ToLocal(Vec3 point) const;

private:
    void Install(std::unique_ptr<WalkMesh> baked);
    void Carve();

    NavSurface& surface;
    std::optional<Blueprint> putOff;
    std::unique_ptr<WalkMesh> mesh, unfinished;
    std::unique_ptr<Crowd> crowd;
    int crowdCapacity = navigation_settings::FIRST_CROWD_CAPACITY;
    std::vector<Action> waiting;
    int carvedVersion = -1;
    std::uint32_t carvedPlacement = 0;
};

}  // namespace engine
