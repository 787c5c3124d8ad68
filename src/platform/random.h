#pragma once

#include <cstdint>

#include "platform/math.h"

namespace platform {

/// A generator with the same sequence on every machine. Copying it saves its state.
class Generator {
public:
    explicit Generator(int seed = 0) { Seed(seed); }
    void Seed(int seed);

    /// `max` is excluded. An empty range gives `min`.
    int Range(int min, int max);
    /// Both bounds are included, in either order.
    float Range(float min, float max);
    /// In [0, 1].
    float Fraction();
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Color AnyColor();

    /// Throws for an empty list.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    bool operator==(const Generator&) const = default;

private:
    std::uint32_t Next();

    std::uint64_t state = 0;
};

/// The generator that all game rules share: `Random().Range(0, 3)`.
Generator& Random();
/// For the engine's particles and sound variations, which must not change the course of play.
Generator& CosmeticRandom();

}  // namespace platform
