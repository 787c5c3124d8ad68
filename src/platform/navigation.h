#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/component.h"

namespace engine {
class Carver;
class Walker;
class WalkableGround;
}  // namespace engine

/// Walking on meshes that are built at run time. Obstacles are carved, paths found and agents moved once a frame, after
/// the frame steps, routines and tweens. Lengths are metres, and time is game time.
namespace platform {

/// A set of areas: bit n stands for area n. Plain ground is area 0.
using AreaMask = int;
inline constexpr AreaMask ALL_AREAS = -1;

/// The ground that agents can walk on, made of the colliders on this object and below it. Triggers, colliders that have
/// a body or a `NavObstacle`, and children that are switched off are left out.
///
/// The mesh moves and turns with the object, and is there only while the surface is running. Surfaces do not join: an
/// agent stays on the one it was placed on. One that was never built builds itself when it is first needed.
class NavSurface final : public Component {
public:
    NavSurface();
    ~NavSurface() override;
    void Describe(Fields& f) override;

    /// What can be walked on, and what stands in the way.
    LayerMask groundLayers = Layer::Ground;
    LayerMask obstacleLayers = {Layer::Default, Layer::Obstacle, Layer::Scenery};
    float agentRadius = 0.25f;  // the mesh keeps this far from walls and edges
    float agentHeight = 1.5f;
    float maxStep = 0.3f;
    float maxSlope = 45;  // degrees
    float cellSize = 0.25f;
    int tileSize = 64;  // cells

    /// Takes the colliders as they are now, also on an inactive object; every later query sees the new mesh, and agents
    /// keep their places and destinations. The work is put off until the mesh is needed, so the call itself is cheap.
    void Build();
    /// The same, with the work spread over the next frames; the old mesh serves until `done` is called.
    void BuildAsync(Action done = {});

private:
    void Enabled() override;
    void Disabled() override;

    engine::WalkableGround& Ground();

    std::unique_ptr<engine::WalkableGround> ground;
};

/// Gives the ground on this object and below it an area, from 0 to 15.
class NavArea final : public Component {
public:
    void Describe(Fields& f) override;

    int area = 0;
};

/// While it is running, cuts a hole in the mesh under it: an upright box or cylinder, widened by the surface's agent
/// radius. The hole follows the object. An agent that stands there is put beside it.
///
///     "NavObstacle": {"center": [0, 0.5, 0], "size": [1, 1, 0.3]}
class NavObstacle final : public Component {
public:
    enum class Shape { Box, Cylinder };

    NavObstacle();
    ~NavObstacle() override;
    void Describe(Fields& f) override;

    /// In the object's space. Changes show when the obstacle is next enabled or moved.
    Shape shape = Shape::Box;
    Vec3 center;
    Vec3 size{1};  // a cylinder is as wide as the larger of x and z

private:
    void Enabled() override;
    void Disabled() override;
    void Moved() override;

    std::unique_ptr<engine::Carver> carver;
};

enum class PathStatus {
    None,
    Complete,  // to the point of the mesh that is nearest to the destination
    Partial,   // that point is cut off, and the path ends at what is in the way
};

/// Walks its object to a destination, around obstacles and other agents. When it is enabled, or its object is moved by
/// something else, it takes the nearest point of a mesh within 5 m. Being disabled clears its destination and its stop.
///
/// On a partial path it walks up to the obstacle in its way, to within about 0.7 m of its face, or waits behind those
/// who stand there. Paths are found anew whenever the mesh changes.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;
    void Describe(Fields& f) override;

    float speed = 3.5f;
    float acceleration = 12;
    float turnRate = 540;  // degrees a second toward where it walks; 0 leaves the rotation alone
    float stoppingDistance = 0;
    float radius = 0.25f;
    /// Stands still, and keeps its path.
    bool stopped = false;
    /// When false the agent walks on unseen, and leaves its object alone.
    bool updatesPosition = true;

    /// Running, with a mesh under it.
    bool IsOnMesh() const;
    /// Puts the object at the nearest point of a mesh and clears the destination. False when there is none within 5 m.
    bool Warp(Vec3 position);
    Vec3 Velocity() const;

    /// Cheap enough for every frame. False, and ignored, when the agent is not on a mesh.
    bool SetDestination(Vec3 destination);
    /// The agent's own place when it has none.
    Vec3 Destination() const;
    void ClearPath();

    /// From a new destination until the agents next move. Meanwhile the status is that of the path before.
    bool IsPathPending() const;
    PathStatus Status() const;
    /// A path is kept on arrival.
    bool HasPath() const { return Status() != PathStatus::None; }
    /// The areas under the agent and along the next `distance` of its path; 0 when it is not on a mesh.
    AreaMask AreasAhead(float distance) const;

private:
    void Enabled() override;
    void Disabled() override;

    std::unique_ptr<engine::Walker> walker;
};

struct NavPoint {
    Vec3 position;
    AreaMask area = 0;
};

struct NavPath {
    PathStatus status = PathStatus::None;
    std::vector<Vec3> corners;  // both ends included
};

namespace Navigation {

/// The nearest point of any running surface, if there is one within `maxDistance`.
std::optional<NavPoint> Sample(Vec3 position, float maxDistance, AreaMask areas = ALL_AREAS);
/// The status is `None` when there is no mesh within 5 m of `from`.
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace Navigation

}  // namespace platform
