#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero, rotations at identity.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float RADIANS_PER_DEGREE = PI / 180;
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};

/// Channels from 0 to 1, as they go to the screen. Opaque white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

    /// Hue, saturation and value from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
};

/// An axis-aligned rectangle.
struct Area {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The only ways from a real number to an integer. They saturate, and make NaN 0.
int ToInt(double value);  // toward zero
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }  // halves to even

/// Narrows to the nearest finite float; NaN becomes 0.
float ToFloat(double value);

inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);  // along the shortest arc

/// `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float Lerp(float from, float to, float t) { return Lerp<float>(from, to, t); }

/// Where `value` lies between the two, clamped to [0, 1].
float InverseLerp(float from, float to, float value);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// One step of a critically damped spring that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

inline float SquaredLength(Vec3 vector) { return glm::dot(vector, vector); }
inline float SquaredDistance(Vec3 a, Vec3 b) { return SquaredLength(a - b); }
inline Vec3 Flattened(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// Zero for a vector of length 0.00001 or less.
Vec3 Normalized(Vec3 vector);
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// Each in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat Inverse(Quat rotation);
Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace platform
