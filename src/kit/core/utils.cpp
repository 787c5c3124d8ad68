/*
 * Small helpers for object trees, rounding, curves and vectors; none keeps state of its own.
 */
#include "kit/core/utils.h"

#include "platform/random.h"

namespace TRAMELGameKit {

void LayerUtils::SetLayerRecursively(Ref<Object> obj, Layer newLayer) {
    if (obj) obj->Walk(Search::All, [&](Object& each) { each.layer = newLayer; });
}

void LayerUtils::SetTagRecursively(Ref<Object> obj, std::string_view tag) {
    if (obj) obj->Walk(Search::All, [&](Object& each) { each.tag = tag; });
}

double MathUtils::RoundToUpper(double value) { return std::round(value); }

Vec3 MathUtils::Parabola(Vec3 start, Vec3 end, float height, float t) {
    // The factor 4(t - t * t) is 0 at both ends and 1 at t = 0.5, so a height of 2 adds 1.5 at t =
    // 0.25.
    return Lerp(start, end, t) + UP * ((height * t - height * t * t) * 4);
}

Vec2 MathUtils::Parabola(Vec2 start, Vec2 end, float height, float t) {
    return Parabola(Vec3(start, 0), Vec3(end, 0), height, t);
}

float Vector3Utils::InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
    // The points `a` and `b` must differ, since their squared distance is the divisor.
    return glm::dot(b - a, value - a) / SquaredLength(b - a);
}

Vec3 Vector3Utils::RandomRotateVector(Vec3 vector, float angle) {
    return AngleAxis(angle, Random().OnUnitSphere()) * vector;
}

}  // namespace TRAMELGameKit
