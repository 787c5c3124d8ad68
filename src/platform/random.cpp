/*
 * Turns one 64-bit state, which every Next() call advances, into ranges, points and colours, so an
 * added, removed or reordered draw changes the results after it.
 */
#include "platform/random.h"

#include <algorithm>

#include "platform/run_state.h"

namespace platform {

void Generator::Seed(int seed) { state = static_cast<std::uint32_t>(seed); }

/// SplitMix64: neighbouring seeds give unrelated sequences, which matters since levels seed it with their number.
std::uint32_t Generator::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return (mixed ^ (mixed >> 31)) >> 32;
}

int Generator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: for Range(0, 3), a draw of 0x80000000 gives 1 and the
    // largest draw gives 2.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Generator::Range(float min, float max) {
    return std::clamp(Lerp(min, max, Fraction()), std::min(min, max), std::max(min, max));
}

float Generator::Fraction() { return static_cast<float>(Next() >> 8) / 0xffffff; }

Vec3 Generator::OnUnitSphere() {
    Vec3 point;
    while (SquaredLength(point) < 0.01f) point = InsideUnitSphere();
    return glm::normalize(point);
}

Vec3 Generator::InsideUnitSphere() {
    for (;;) {
        // Braces fix the order of the three draws as x, y, z; parentheses would leave it to the
        // compiler.
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Color Generator::AnyColor() {
    const Vec3 hsv{Fraction(), Fraction(), Fraction()};
    return Color::FromHsv(hsv.x, hsv.y, hsv.z);
}

Generator& Random() { return RunState<Generator>(); }

Generator& CosmeticRandom() {
    // A type of its own gets a separate RunState instance, so draws here leave Random() where it
    // was.
    struct Cosmetic : Generator {};
    return RunState<Cosmetic>();
}

}  // namespace platform
