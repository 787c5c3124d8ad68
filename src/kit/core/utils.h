#pragma once

#include <string_view>

#include "kit/namespaces.h"

namespace TRAMELGameKit {

/// Both reach the object and all its descendants, and ignore an empty reference.
namespace LayerUtils {
void SetLayerRecursively(Ref<Object> obj, Layer newLayer);
void SetTagRecursively(Ref<Object> obj, std::string_view tag);
}  // namespace LayerUtils

namespace MathUtils {
/// To the nearest whole number, halves away from zero.
double RoundToUpper(double value);
/// A straight line from `start` at t = 0 to `end` at t = 1, lifted by `height` half way. Beyond 1 it falls straight
/// down.
Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);
}  // namespace MathUtils

namespace Vector3Utils {
/// Where `value` projects onto the line from `a` (0) to `b` (1); not clamped.
float InverseLerp(Vec3 a, Vec3 b, Vec3 value);
/// Turns by `angle` degrees about a random axis.
Vec3 RandomRotateVector(Vec3 vector, float angle);
}  // namespace Vector3Utils

}  // namespace TRAMELGameKit
