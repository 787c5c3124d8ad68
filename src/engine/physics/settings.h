#pragma once

/// The physics' fixed values, in one place so that a benchmark can run the bare library with the same ones.
namespace engine::physics_settings {

inline constexpr int SOLVER_ITERATIONS = 10;
inline constexpr float SLEEP_SPEED = 0.15f;  // metres or radians a second
inline constexpr float STATIC_FRICTION = 1;  // multiplies a body's own
inline constexpr float TOUCH_DISTANCE = 0.02f;
/// How far a collider may move before its place in the search tree is renewed.
inline constexpr float TREE_SLACK = 0.3f;

}  // namespace engine::physics_settings
