#pragma once

#include "engine/render/roster.h"
#include "platform/rendering.h"

namespace engine {

using namespace platform;

/// What there is to draw. It is kept in `RunState`, with or without a window.
struct Stage {
    Roster<Renderer> renderers;
    Roster<Light> lights;
    Roster<Sky> skies;
};

}  // namespace engine
