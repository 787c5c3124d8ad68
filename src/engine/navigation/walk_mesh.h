#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCacheBuilder.h>

#include <array>
#include <map>
#include <optional>
#include <span>

#include "engine/navigation/blueprint.h"
#include "engine/navigation/settings.h"

namespace engine {

inline Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

struct Route {
    std::array<dtPolyRef, navigation_settings::MAX_PATH> polygons;
    int length = 0;
    Vec3 end;
    PathStatus status = PathStatus::None;
};

/// A walkable mesh with its holes, in its surface's unscaled space.
class WalkMesh {
public:
    /// Upright boxes and cylinders (as capsules), by what makes them.
    using Holes = std::map<Handle, Solid>;

    explicit WalkMesh(Blueprint blueprint);
    WalkMesh(const WalkMesh&) = delete;

    /// Says whether tiles remain.
    bool BakeNextTile();
    /// Makes these the holes, and says whether that changed anything.
    bool Carve(const Holes& wanted);

    std::optional<MeshPoint> Nearest(Vec3 position, float maxDistance, AreaMask areas = ALL_AREAS) const;
    AreaMask AreaOf(dtPolyRef polygon) const;
    /// The areas of the polygons that the first `distance` of a route crosses.
    AreaMask AreasAlong(Vec3 from, Vec3 end, std::span<const dtPolyRef> polygons, float distance) const;
    /// When the goal is cut off, the route ends at a hole if it can: something there can be torn down.
    Route FindRoute(MeshPoint from, Vec3 goal) const;
    std::vector<Vec3> Corners(Vec3 from, const Route& route) const;

    dtNavMesh& Polygons() { return mesh; }

private:
    struct Hole {
        Solid solid;
        dtObstacleRef obstacle = 0;  // none when it misses the mesh
    };
    struct Copier final : dtTileCacheCompressor {
        int maxCompressedSize(int size) override { return size; }
        dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override;
        dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
            return compress(from, size, to, room, written);
        }
    };
    struct AreaFlagger final : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override;
    };

    dtObstacleRef AddObstacle(const Solid& solid);
    void RebuildTouchedTiles();

    Route Straight(MeshPoint from, MeshPoint to) const;
    Route Searched(MeshPoint from, MeshPoint to) const;
    float HoleReach() const { return blueprint.agentRadius + 2 * blueprint.cellSize; }
    bool IsAtHole(Vec3 position) const;
    std::optional<MeshPoint> SearchedPointAtHole(Vec3 goal) const;

    Blueprint blueprint;
    int bakedTiles = 0;
    dtTileCacheAlloc allocator;
    Copier copier;
    AreaFlagger flagger;
    dtTileCache cache;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter anywhere;
    std::map<Handle, Hole> holes;
};

}  // namespace engine
