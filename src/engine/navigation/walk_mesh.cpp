/*
 * Bakes a Detour mesh tile by tile from a blueprint, cuts holes into it through a tile cache, and
 * answers queries about points and areas. BakeNextTile is to be called until it returns false.
 * Carve then takes the full set of wanted holes each time and works out the difference itself. The
 * cache keeps the uncut layers, so a tile can be rebuilt when a hole goes as well as when one
 * comes.
 */
#include "engine/navigation/walk_mesh.h"

#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/log.h"

namespace engine {

dtStatus WalkMesh::Copier::compress(const unsigned char* from, int size, unsigned char* to, int room, int* written) {
    *written = std::min(size, room);
    std::copy_n(from, *written, to);
    return DT_SUCCESS;
}

void WalkMesh::AreaFlagger::process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) {
    // Each area gets a bit of its own, which query filters and AreaMask test. The fourth area,
    // FIRST_AREA_ID + 3, becomes 1 << 3 = 8.
    for (int i = 0; i < params->polyCount; ++i) flags[i] = 1 << (areas[i] - Blueprint::FIRST_AREA_ID);
}

WalkMesh::WalkMesh(Blueprint plan) : blueprint(std::move(plan)) {
    const dtTileCacheParams tiles = blueprint.CacheParams();
    // The cache keeps these pointers, so the three helpers must be declared before it to outlive
    // it, and a WalkMesh cannot be copied.
    cache.init(&tiles, &allocator, &copier, &flagger);
    // Mesh tiles must match the cache's grid, since both use the same tile coordinates: 64 cells
    // of 0.25 make a side of 16.
    const float side = static_cast<float>(tiles.width) * tiles.cs;
    const dtNavMeshParams params{{tiles.orig[0], tiles.orig[1], tiles.orig[2]}, side, side, tiles.maxTiles, 4096};
    mesh.init(&params);
    query.init(&mesh, navigation_settings::SEARCH_NODES);
}

bool WalkMesh::BakeNextTile() {
    if (bakedTiles < blueprint.TileCount()) {
        blueprint.BakeTile(bakedTiles++, cache);
        for (int i = 0; i < cache.getTileCount(); ++i) {
            const dtTileCacheLayerHeader* layer = cache.getTile(i)->header;
            // One baked tile can bring several layers or none. The new ones are those that have no
            // mesh tile yet.
            if (!layer || mesh.getTileAt(layer->tx, layer->ty, layer->tlayer)) continue;
            cache.buildNavMeshTile(cache.getTileRef(cache.getTile(i)), &mesh);
        }
    }
    return bakedTiles < blueprint.TileCount();
}

bool WalkMesh::Carve(const Holes& wanted) {
    constexpr int QUEUE_LENGTH = 64;  // the cache refuses more requests until it has worked
    int requests = 0;
    // With 100 requests the queue is worked off after the 64th and once more at the end.
    const auto requested = [&] {
        if (++requests % QUEUE_LENGTH == 0) RebuildTouchedTiles();
    };
    // Outdated holes go first. A moved one is erased here and then added below like a new one.
    std::erase_if(holes, [&](const auto& entry) {
        const auto now = wanted.find(entry.first);
        // The comparison is with the solid that was cut, not the last one seen, so small shifts
        // cannot creep by unnoticed.
        if (now != wanted.end() && now->second.IsAlmost(entry.second.solid)) return false;
        if (entry.second.obstacle && dtStatusSucceed(cache.removeObstacle(entry.second.obstacle))) requested();
        return true;
    });
    for (const auto& [maker, solid] : wanted) {
        if (holes.contains(maker)) continue;
        // A hole that misses the mesh is stored too, with obstacle 0, so it is not tried again
        // until its solid changes.
        holes[maker] = {solid, AddObstacle(solid)};
        if (holes[maker].obstacle) requested();
    }
    RebuildTouchedTiles();
    return requests > 0;
}

dtObstacleRef WalkMesh::AddObstacle(const Solid& solid) {
    // The cache would keep the slot of an obstacle that touches no tile for ever.
    const BoundingBox bounds = solid.Bounds();
    dtCompressedTileRef tile = 0;
    int touched = 0;
    // Reaching one step further up and down lets an obstacle that hovers slightly above the ground
    // still cut it.
    const BoundingBox tall{bounds.min - UP * blueprint.maxStep, bounds.max + UP * blueprint.maxStep};
    if (Overlap(tall, blueprint.bounds)) cache.queryTiles(&tall.min.x, &tall.max.x, &tile, &touched, 1);
    if (touched == 0) return 0;

    // The edge of a hole has to stay one agent radius from the solid. With radius 0.5 and cells of
    // 0.2 the margin is 0.4, and the cache's 0.1 completes it.
    const float margin = blueprint.agentRadius - blueprint.cellSize / 2;  // the cache adds the other half cell
    dtObstacleRef obstacle = 0;
    if (solid.isBox) {
        const Vec3 halfSize = solid.halfSize + Vec3(margin, blueprint.maxStep, margin);
        const Vec3 right = solid.rotation * RIGHT;
        // Only the turn about the vertical axis is passed on. A right side pointing along -Z gives
        // atan2(1, 0), a quarter turn.
        cache.addBoxObstacle(&solid.center.x, &halfSize.x, std::atan2(-right.z, right.x), &obstacle);
    } else {
        const Vec3 foot{solid.center.x, tall.min.y, solid.center.z};
        cache.addObstacle(&foot.x, solid.radius + margin, tall.Size().y, &obstacle);
    }
    if (!obstacle) Log::Error("A NavSurface has room for no more obstacles");
    return obstacle;
}

void WalkMesh::RebuildTouchedTiles() {
    // One update builds at most one tile, so it is repeated until nothing is left. A failed tile
    // does not end the loop.
    for (bool upToDate = false; !upToDate;) {
        if (dtStatusFailed(cache.update(0, &mesh, &upToDate)))
            Log::Warning("A NavSurface's tile is too cut up to build");
    }
}

std::optional<MeshPoint> WalkMesh::Nearest(Vec3 position, float maxDistance, AreaMask areas) const {
    const Vec3 inside = glm::clamp(position, blueprint.bounds.min, blueprint.bounds.max);
    const float outside = glm::distance(position, inside);
    // Written as a negation so that a NaN position is turned away as well.
    if (!(outside <= maxDistance)) return {};
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));

    // Most points are on the mesh or beside it, so the search starts narrow.
    const float widest = std::min(maxDistance, outside + glm::length(blueprint.bounds.Size()));
    // For a point inside the bounds and a widest range of 5, the ranges tried are 0.5, 2 and 5.
    for (float range = outside + 0.5f;; range *= 4) {
        range = std::min(range, widest);
        const Vec3 halfSize = glm::min(Vec3(range), blueprint.bounds.Size());
        MeshPoint point;
        query.findNearestPoly(&inside.x, &halfSize.x, &filter, &point.polygon, &point.position.x);
        // The search box reaches further at its corners than at its sides. A hit beyond the range
        // may hide a nearer point outside the box, so the search widens instead.
        if (point.polygon && glm::distance(position, point.position) <= range + 0.001f) return point;
        if (range == widest) return {};
    }
}

AreaMask WalkMesh::AreaOf(dtPolyRef polygon) const {
    unsigned short flags = 0;
    mesh.getPolyFlags(polygon, &flags);
    return flags;
}

AreaMask WalkMesh::AreasAlong(Vec3 from, Vec3 end, std::span<const dtPolyRef> polygons, float distance) const {
    constexpr int MOST = 16;
    std::array<Vec3, MOST> turns;
    std::array<dtPolyRef, MOST> entered{};
    int count = 0;
    // Area crossings count as turns, so an area entered on a straight stretch is not missed. The
    // list of polygons must not be empty.
    query.findStraightPath(&from.x, &end.x, polygons.data(), static_cast<int>(polygons.size()), &turns[0].x, nullptr,
                           entered.data(), &count, MOST, DT_STRAIGHTPATH_AREA_CROSSINGS);
    AreaMask areas = AreaOf(polygons.front());
    for (int i = 0; i < count; ++i) {
        // The distance is used up turn by turn. With 3 to go and turns at 0, 2 and 4, the areas
        // entered at 0 and 2 count, but not the one at 4.
        if (i > 0) distance -= glm::distance(turns[i - 1], turns[i]);
        if (distance >= 0) areas |= AreaOf(entered[i]);
    }
    return areas;
}

}  // namespace engine
