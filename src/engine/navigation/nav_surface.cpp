/*
 * Holds the build settings of a surface and owns its WalkableGround, made on first use. Build,
 * BuildAsync, Enabled and Disabled all go through Ground, so a surface can be built before it is
 * enabled and is registered just once.
 */
#include "engine/navigation/navigation_system.h"
#include "platform/fields.h"

namespace platform {

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Describe(Fields& f) {
    f("groundLayers", groundLayers);
    f("obstacleLayers", obstacleLayers);
    f("agentRadius", agentRadius).AtLeast(0).AtMost(2);
    f("agentHeight", agentHeight).Above(0);
    f("maxStep", maxStep).AtLeast(0);
    f("maxSlope", maxSlope).AtLeast(0).AtMost(90);
    f("cellSize", cellSize).AtLeast(0.05);
    f("tileSize", tileSize).AtLeast(16).AtMost(128);
}

engine::WalkableGround& NavSurface::Ground() {
    if (!ground) {
        ground = std::make_unique<engine::WalkableGround>(*this);
        RunState<engine::NavigationSystem>().grounds.emplace_back(*ground);
    }
    return *ground;
}

void NavSurface::Build() { Ground().Build(); }
void NavSurface::BuildAsync(Action done) { Ground().BuildAsync(std::move(done)); }
void NavSurface::Enabled() { Ground(); }
// Only the crowd goes. The ground keeps its mesh for the next time the surface is enabled.
void NavSurface::Disabled() { Ground().Close(); }

void NavArea::Describe(Fields& f) { f("area", area).AtLeast(0).AtMost(15); }

}  // namespace platform
