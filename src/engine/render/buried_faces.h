#pragma once

#include <span>

#include "engine/render/shape.h"

namespace engine {

/// A piece's surface in its model's space.
struct Hull {
    Surface surface;
    int bone = 0;
    /// Opaque and convex.
    bool hidesWithin = false;
};

/// Drops each triangle that lies wholly inside another piece on the same bone, such as a scalp under its hair.
void DropBuriedFaces(std::span<Hull> hulls);

}  // namespace engine
