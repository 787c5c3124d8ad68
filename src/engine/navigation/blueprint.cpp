/*
 * Turns the colliders under a `NavSurface` into compressed tile layers for Detour. The constructor
 * gathers the blocks, fits the bounds to the ground among them and divides these into tiles.
 * `BakeTile` then rasterises the blocks around one tile with Recast and adds its layers to a
 * cache, which should be set up from `CacheParams` so that both use the same grid.
 */
#include "engine/navigation/blueprint.h"

#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/settings.h"
#include "platform/log.h"

namespace engine {
namespace {

using navigation_settings::CELL_HEIGHT;

// An average, not a limit for each tile: the cache's room is this times the tile count, shared by
// all tiles.
constexpr int LAYERS_PER_TILE = 4;
constexpr int MAX_TILES = 256;

int Levels(float height) { return RoundToInt(height / CELL_HEIGHT); }

/// Cells are sampled at their centres, which a thin wall could slip between.
Solid Thickened(Solid solid, float cellSize) {
    // Just over half a cell's diagonal, so the solid covers a cell centre wherever it stands:
    // cells of 0.2 give 0.142, and half their diagonal is 0.1414.
    const float least = cellSize * 0.71f;
    if (!solid.isBox) solid.radius = std::max(solid.radius, least);
    for (int axis = 0; axis < 3 && solid.isBox; ++axis) {
        // An axis within about 45 degrees of vertical keeps its size, as thickening it would raise
        // the floor.
        const bool isUpright = std::abs(glm::mat3_cast(solid.rotation)[axis].y) > 0.7f;
        if (!isUpright) solid.halfSize[axis] = std::max(solid.halfSize[axis], least);
    }
    return solid;
}

/// Fills whole columns rather than the block's skin, so that no floor is left inside a house.
void Fill(rcContext& context, rcHeightfield& field, const Blueprint::Block& block, const Blueprint& plan) {
    const auto cellOf = [&field](float value, int axis) { return FloorToInt((value - field.bmin[axis]) / field.cs); };
    const auto levelOf = [&field](float y) { return std::clamp(Levels(y - field.bmin[1]), 0, RC_SPAN_MAX_HEIGHT - 1); };
    // Both rays start one unit outside the block's bounds, so that they meet its surface from
    // without.
    const float above = block.bounds.max.y + 1, below = block.bounds.min.y - 1;
    // The least upward part of a walkable normal: a slope of 45 degrees gives 0.707.
    const float leastUpward = std::cos(plan.maxSlope * RADIANS_PER_DEGREE);
    const int lastX = std::min(cellOf(block.bounds.max.x, 0), field.width - 1);
    const int lastZ = std::min(cellOf(block.bounds.max.z, 2), field.height - 1);
    for (int z = std::max(cellOf(block.bounds.min.z, 2), 0); z <= lastZ; ++z) {
        for (int x = std::max(cellOf(block.bounds.min.x, 0), 0); x <= lastX; ++x) {
            const Vec3 column{field.bmin[0] + (x + 0.5f) * field.cs, 0, field.bmin[2] + (z + 0.5f) * field.cs};
            const auto top = block.solid.Cast({column + UP * above, -UP});
            const auto bottom = top ? block.solid.Cast({column + UP * below, UP}) : top;
            if (!bottom) continue;
            // At least 1, so that the bottom, held to `high - 1`, never falls below 0 and even a
            // flat sheet fills one level.
            const int high = std::max(levelOf(above - top->distance), 1);
            // Steep tops and obstacles are still added, as spans that block but can't be walked
            // on. The final 1 lets the higher area id win where merged tops lie within a level of
            // each other, so ground beats an obstacle of equal height.
            rcAddSpan(&context, field, x, z, std::min(levelOf(below + bottom->distance), high - 1), high,
                      top->normal.y >= leastUpward ? block.areaId : RC_NULL_AREA, 1);
        }
    }
}

void AddLayer(dtTileCache& cache, const rcHeightfieldLayer& layer, int x, int z, int number) {
    dtTileCacheLayerHeader header{DT_TILECACHE_MAGIC, DT_TILECACHE_VERSION, x, z, number};
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    header.hmin = layer.hmin;
    header.hmax = layer.hmax;
    header.width = layer.width;
    header.height = layer.height;
    header.minx = layer.minx;
    header.maxx = layer.maxx;
    header.miny = layer.miny;
    header.maxy = layer.maxy;
    unsigned char* data = nullptr;
    int size = 0;
    dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights, layer.areas, layer.cons, &data, &size);
    // The cache owns the data only once `addTile` succeeds; otherwise it is freed here.
    if (data && dtStatusFailed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) dtFree(data);
}

}  // namespace

Blueprint::Blueprint(const NavSurface& surface)
    : agentRadius(surface.agentRadius),
      agentHeight(surface.agentHeight),
      maxStep(surface.maxStep),
      maxSlope(surface.maxSlope),
      cellSize(surface.cellSize),
      tileSize(surface.tileSize) {
    // `Collect` already needs `cellSize`, and `FitBounds` needs the blocks that it gathers.
    Collect(surface, surface.Owner(), 0);
    FitBounds();
    if (TileCount() == 0) Log::Error("{}: the NavSurface has no ground below it", surface.Owner().Path());
    if (TileCount() > MAX_TILES) {
        Log::Error("{}: the NavSurface needs more than {} tiles", surface.Owner().Path(), MAX_TILES);
        tilesAcross = tilesAlong = 0;
    }
}

void Blueprint::Collect(const NavSurface& surface, const Object& object, int area) {
    // Leaves out the children as well. An area, by contrast, passes down until another `NavArea`
    // replaces it.
    if (object.Get<RigidBody>() || object.Get<NavObstacle>()) return;
    if (const auto marker = object.Get<NavArea>()) area = marker->area;
    // A layer in both sets counts as ground.
    const bool isGround = surface.groundLayers.Contains(object.layer);
    for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
        if (!collider->IsOn() || collider->isTrigger) continue;
        if (!isGround && !surface.obstacleLayers.Contains(object.layer)) continue;
        Solid solid = collider->WorldSolid().SeenFrom(surface.Owner().Position(), surface.Owner().Rotation());
        solid = Thickened(solid, cellSize);
        blocks.push_back({solid, solid.Bounds(), isGround ? FIRST_AREA_ID + area : RC_NULL_AREA});
    }
    for (const auto& child : object.ChildList()) {
        if (child->IsActive()) Collect(surface, *child, area);
    }
}

/// Snapped to whole cells, so that the mesh is the same wherever the surface stood when it was built.
void Blueprint::FitBounds() {
    std::optional<BoundingBox> ground;
    for (const Block& block : blocks) {
        // Obstacles don't widen the bounds; only ground does.
        if (block.areaId != RC_NULL_AREA) ground = Union(ground.value_or(block.bounds), block.bounds);
    }
    if (!ground) return;
    const Vec3 cell{cellSize, CELL_HEIGHT, cellSize};
    // The tenth of a cell absorbs rounding: a minimum at 2.95 cells snaps to 3 rather than 2, and
    // a maximum at 7.05 to 7 rather than 8.
    bounds = {glm::floor(ground->min / cell + 0.1f) * cell, glm::ceil(ground->max / cell - 0.1f) * cell};
    // A level below the lowest ground leaves room for its span, and the agent's height above the
    // highest leaves headroom.
    bounds.min.y -= CELL_HEIGHT;
    bounds.max.y += agentHeight;
    const auto tilesFor = [this](float length) {
        // Capped just above the limit: 257 tiles still trigger the error, while the product of
        // both sides can't overflow.
        return std::min(CeilToInt(length / cellSize / tileSize - 0.001f), MAX_TILES + 1);
    };
    tilesAcross = tilesFor(bounds.Size().x);
    tilesAlong = tilesFor(bounds.Size().z);
}

dtTileCacheParams Blueprint::CacheParams() const {
    return {.orig = {bounds.min.x, bounds.min.y, bounds.min.z},
            .cs = cellSize,
            .ch = CELL_HEIGHT,
            .width = tileSize,
            .height = tileSize,
            .walkableHeight = agentHeight,
            .walkableRadius = agentRadius,
            .walkableClimb = maxStep,
            .maxSimplificationError = navigation_settings::SIMPLIFICATION_ERROR,
            .maxTiles = std::max(TileCount(), 1) * LAYERS_PER_TILE,
            .maxObstacles = navigation_settings::MAX_HOLES};
}

void Blueprint::BakeTile(int tile, dtTileCache& cache) const {
    // Tiles run row by row: with 3 across, tile 5 is x 2, z 1. The index must be below
    // `TileCount`.
    const int x = tile % tilesAcross, z = tile / tilesAcross;
    // The border brings in the neighbours' walls, so that erosion comes out right at the tile's
    // edge. A radius of 0.5 with cells of 0.2 gives a clearance of 3 and a border of 6.
    const int clearance = CeilToInt(agentRadius / cellSize), border = clearance + 3, side = tileSize + 2 * border;
    const Vec3 min = bounds.min + Vec3(x * tileSize - border, 0, z * tileSize - border) * cellSize;
    const Vec3 max{min.x + side * cellSize, bounds.max.y, min.z + side * cellSize};

    rcContext context(false);
    rcHeightfield field;
    rcCreateHeightfield(&context, field, side, side, &min.x, &max.x, cellSize, CELL_HEIGHT);
    for (const Block& block : blocks) Fill(context, field, block, *this);
    // Must run before the headroom filter: it makes low steps walkable again, and the next call
    // then rejects those with too little space above.
    rcFilterLowHangingWalkableObstacles(&context, Levels(maxStep), field);
    rcFilterWalkableLowHeightSpans(&context, Levels(agentHeight), field);

    rcCompactHeightfield open;
    rcBuildCompactHeightfield(&context, Levels(agentHeight), Levels(maxStep), field, open);
    // Shrinks the walkable area by the agent's radius, so a path may treat the agent as a point.
    rcErodeWalkableArea(&context, clearance, open);
    rcHeightfieldLayerSet layers;
    rcBuildHeightfieldLayers(&context, open, border, Levels(agentHeight), layers);
    for (int i = 0; i < layers.nlayers; ++i) AddLayer(cache, layers.layers[i], x, z, i);
}

}  // namespace engine
