/*
 * Bakes the walkable surface in the background and merges requests that arrive during a bake into
 * one more bake, which `Frame` starts.
 */
#include "level/town/nav_mesh_manager.h"

#include "platform/fields.h"
#include "platform/navigation.h"

namespace Vostrel {

void NavMeshManager::BuildNavMesh() {
    dirty = Baking();
    if (dirty || !surface) return;
    surface->cellSize = 0.25f;
    surface->tileSize = 64;
    // Set before the build starts, and kept apart from `surface`, which `Path::Started` may
    // replace during a bake.
    bakingSurface = surface;
    surface->BuildAsync([self = Ref<NavMeshManager>(this)] {
        if (self) self->bakingSurface = nullptr;
    });
}

void NavMeshManager::Frame() {
    if (dirty && !Baking()) BuildNavMesh();
}

void Path::Started() {
    NavMeshManager::Instance()->surface = Get<NavSurface>();
    NavMeshManager::Instance()->BuildNavMesh();
}

void PathDir::Describe(Fields& f) { f("Direction", Direction); }

}  // namespace Vostrel
