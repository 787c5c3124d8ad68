#pragma once

#include <DetourTileCache.h>

#include <vector>

#include "engine/physics/solid.h"
#include "platform/navigation.h"

namespace engine {

/// What a mesh is made from: a surface's settings and colliders at one moment, in the surface's unscaled space.
class Blueprint {
public:
    explicit Blueprint(const NavSurface& surface);

    int TileCount() const { return tilesAcross * tilesAlong; }
    dtTileCacheParams CacheParams() const;
    /// Adds the walkable layers of one tile to the cache.
    void BakeTile(int tile, dtTileCache& cache) const;

    /// The cells' area ids are the areas plus this, since 0 is not walkable.
    static constexpr int FIRST_AREA_ID = 1;

    struct Block {
        Solid solid;
        BoundingBox bounds;
        int areaId;
    };

    BoundingBox bounds;
    float agentRadius, agentHeight, maxStep, maxSlope, cellSize;

private:
    void Collect(const NavSurface& surface, const Object& object, int area);
    void FitBounds();

    std::vector<Block> blocks;
    int tileSize;
    int tilesAcross = 0, tilesAlong = 0;
};

}  // namespace engine
