#pragma once

#include <string>

#include "engine/world.h"

namespace engine {

/// Opens a window, and plays a world in it from that scene until the player or the game ends it.
/// Throws, with one line for the player, when the machine lacks something that the game needs.
void PlayInWindow(const std::string& title, WorldSettings settings, const std::string& firstScene);

}  // namespace engine
