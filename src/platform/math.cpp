/*
 * Numeric, angle and rotation helpers that define results for degenerate input. Repeat underlies
 * the wrapping of hues and angles, and Normalized returns Vec3() for a vector too short to have a
 * direction, which AngleAxis and LookRotation test for. Angles go in and out in degrees.
 */
#include "platform/math.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace platform {

namespace {

constexpr float TINY_LENGTH = 0.00001f;

template <class T>
T Saturated(double value) {
    // NaN would pass through the clamp, and casting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    // Each channel is the same trapezoid over the hue circle, shifted by its offset. At hue 0 red
    // has sector 5, min(5, -1) clamps to 0 and leaves the full value; green and blue reach 1 and
    // lose value * saturation.
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

int ToInt(double value) { return Saturated<int>(value); }

float ToFloat(double value) { return Saturated<float>(value); }

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    const Vec4 mixed = LerpUnclamped(Vec4(from.r, from.g, from.b, from.a), Vec4(to.r, to.g, to.b, to.a), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to length itself, which becomes 0. So does NaN, as
    // from a length of 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// The shorter way round, above -180 and up to 180: from 10 to 350 is 340, hence -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target < current ? -maxStep : maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test matters for a negative step, which would otherwise divide by zero when already
    // at the target.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

// The exact step of a critically damped spring. The caller keeps velocity between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const double time = std::max(smoothTime, 0.0001f);
    const double stiffness = 2 / time;
    // Limits speed by pulling the goal closer: with maxSpeed 10 and smoothTime 0.5, the spring
    // sees an offset of at most 5.
    const double offset = std::clamp(static_cast<double>(current) - target, -maxSpeed * time, maxSpeed * time);
    const double drift = (velocity + stiffness * offset) * deltaTime;
    const double decay = std::exp(-stiffness * deltaTime);
    const double next = current - offset + (offset + drift) * decay;
    const bool overshoots = (target > current) == (next > target);
    velocity = overshoots ? 0 : ToFloat((velocity - stiffness * drift) * decay);
    return overshoots ? target : ToFloat(next);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > TINY_LENGTH ? vector / length : Vec3();
}

float Angle(Vec3 from, Vec3 to) {
    // Needs no unit vectors, and stays accurate near 0 and 180, where an arc cosine would not.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) / RADIANS_PER_DEGREE;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // EulerAngles undoes this order, so the two must change together.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    const bool vertical = level < 0.001f;  // yaw and roll are then one turn
    // Near vertical the usual yaw and roll terms approach atan2(0, 0), so the whole turn is given
    // to yaw and roll is 0.
    const Vec3 radians = vertical ? Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0)
                                  : Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    const Vec3 degrees = radians / RADIANS_PER_DEGREE;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * RADIANS_PER_DEGREE, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // With up parallel to forward the cross product vanishes, so another up is substituted. Its
    // sign flips with z.y, which gives looking straight up and straight down the same x axis.
    if (x == Vec3()) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? FORWARD * (z.y > 0 ? -1.f : 1.f) : UP, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// The conjugate is the inverse only for a rotation of unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

// Scales along the object's own axes, then rotates, then moves.
Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace platform
