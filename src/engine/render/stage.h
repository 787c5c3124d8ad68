#pragma once

#include "engine/render/roster.h"
#include "platform/rendering.h"

namespace platform {
class PartFollower;
}

namespace engine {

using namespace platform;

/// What there is to draw. It is kept in `RunState`, with or without a window.
struct Stage {
    Roster<Renderer> renderers;
    Roster<Light> lights;
    Roster<Sky> skies;
    Roster<PartFollower> followers;
};

}  // namespace engine
