#pragma once

#include <vector>

#include "platform/ui_graphics.h"

namespace engine {

using namespace platform;

/// A graphic, or the topmost object of some 3D renderers, with what it inherits from the objects above it.
struct Painted {
    const Canvas* canvas = nullptr;  // the outermost
    Object* object = nullptr;
    const Graphic* graphic = nullptr;
    float alpha = 1;
    Area clip;  // pixels
    bool blocksPointer = true;
    bool amongRenderers = false;
};

enum class Purpose { Drawing, Pointing };

/// What the running canvases show, from back to front; for `Pointing`, only what stops the pointer. Not to be kept.
std::vector<Painted> InPaintOrder(Purpose purpose);

inline Area Overlap(Area a, Area b) {
    const Vec2 low = glm::max(a.min, b.min);
    return {low, glm::max(low, glm::min(a.max, b.max))};
}

}  // namespace engine
