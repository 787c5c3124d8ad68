#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform {

/// What cameras see and what queries find is chosen by layer.
enum class Layer { Default, UI, Ally, Enemy, Ennemy, Ground, Obstacle, Trigger, Scenery, Projectile, Preview };

/// A set of layers. In a file it is a list of names, or "All".
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits |= LayerMask(layer).bits;
    }
    static constexpr LayerMask All() {
        LayerMask mask;
        mask.bits = ~0u;
        return mask;
    }

    constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace platform
