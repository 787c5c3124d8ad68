/*
 * Keeps the mesh of one surface up to date and lends out a crowd on it. Build only records a
 * blueprint, baked in one go by the next call to Mesh, while BuildAsync bakes one tile per Update
 * beside the mesh in use. Both end in Install, which swaps the mesh and drops the crowd, so
 * walkers have to settle again.
 */
#include "engine/navigation/walkable_ground.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/navigation_system.h"

namespace engine {

void WalkableGround::Build() {
    putOff.emplace(surface);
    // Replaces a background build too. Those who waited for that one are called at the next
    // AnnounceBuild.
    unfinished.reset();
}

void WalkableGround::BuildAsync(Action done) {
    unfinished = std::make_unique<WalkMesh>(Blueprint(surface));
    if (done) waiting.push_back(std::move(done));
}

void WalkableGround::Update() {
    if (unfinished && !unfinished->BakeNextTile()) Install(std::move(unfinished));
    if (!IsOpen()) return;
    if (putOff) Mesh();
    if (mesh) Carve();
}

void WalkableGround::AnnounceBuild() {
    if (unfinished) return;
    // The list is emptied before the calls, so a callback can start another build and wait for it.
    for (const Action& done : std::exchange(waiting, {})) Guard(surface.Owner(), done);
}

WalkMesh& WalkableGround::Mesh() {
    if (!mesh && !putOff) putOff.emplace(surface);
    if (putOff) {
        auto baked = std::make_unique<WalkMesh>(std::move(*putOff));
        while (baked->BakeNextTile()) continue;
        Install(std::move(baked));
    }
    return *mesh;
}

void WalkableGround::Install(std::unique_ptr<WalkMesh> baked) {
    putOff.reset();
    // The crowd refers to the old mesh and must go before it.
    crowd.reset();
    mesh = std::move(baked);
    // Versions start at 0 and grow, so -1 matches none and forces the holes into the fresh mesh.
    carvedVersion = -1;
    Carve();
}

void WalkableGround::Carve() {
    const NavigationSystem& system = RunState<NavigationSystem>();
    const Object& object = surface.Owner();
    // Holes are kept in the surface's space, so moving the surface shifts them just as moving an
    // obstacle does.
    if (carvedVersion == system.carvingVersion && carvedPlacement == object.PlacementVersion()) return;
    carvedVersion = system.carvingVersion;
    carvedPlacement = object.PlacementVersion();

    WalkMesh::Holes holes;
    for (const Ref<Carver>& carver : system.carvers) {
        if (carver) holes[carver.GetHandle()] = carver->Shape().SeenFrom(object.Position(), object.Rotation());
    }
    if (mesh->Carve(holes) && crowd) crowd->MeshChanged();
}

Crowd& WalkableGround::OpenCrowd() {
    WalkMesh& current = Mesh();
    if (crowd && crowd->IsFull() && crowdCapacity < navigation_settings::MAX_AGENTS) {
        // Capacity goes from 256 to 1024 to 4096. The members of the full crowd lose their places
        // and join the larger one when they next settle.
        crowdCapacity *= 4;
        crowd.reset();
    }
    if (!crowd) crowd = std::make_unique<Crowd>(*this, current, crowdCapacity);
    return *crowd;
}

Vec3 WalkableGround::ToWorld(Vec3 point) const { return surface.Owner().Position() + Rotation() * point; }
Vec3 WalkableGround::ToLocal(Vec3 point) const {
    return glm::conjugate(Rotation()) * (point - surface.Owner().Position());
}

}  // namespace engine
