#pragma once

#include <DetourCrowd.h>

/// The fixed values of meshes and crowds, in one place so that a benchmark can run the bare library with the same ones.
namespace engine::navigation_settings {

inline constexpr float CELL_HEIGHT = 0.05f;
inline constexpr float SIMPLIFICATION_ERROR = 0.8f;  // cells; with more, thin walls leak
inline constexpr int MAX_HOLES = 2048;
inline constexpr int SEARCH_NODES = 4096;
inline constexpr int MAX_PATH = 255;  // polygons; a crowd's corridor takes no more

/// A crowd takes its memory at once, so it starts small and is replaced by a larger one when it is full.
inline constexpr int FIRST_CROWD_CAPACITY = 256;
inline constexpr int MAX_AGENTS = 4096;  // on one surface
/// Sizes the crowd's neighbour grid. With wider cells an agent misses its nearest neighbours, and agents stack.
inline constexpr float USUAL_RADIUS = 0.25f;
inline constexpr float LONGEST_STEP = 0.07f;
inline constexpr float PLACEMENT_RANGE = 5;

inline dtObstacleAvoidanceParams Avoidance(dtObstacleAvoidanceParams params) {
    params.velBias = 0.5f;
    params.horizTime = 1;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    return params;
}

inline dtCrowdAgentParams WalkingAgent(float radius, float speed, float acceleration) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = 1.5f;
    params.maxSpeed = speed;
    params.maxAcceleration = acceleration;
    params.collisionQueryRange = 2 * radius + 0.5f;
    params.pathOptimizationRange = 8;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;
    return params;
}

}  // namespace engine::navigation_settings
