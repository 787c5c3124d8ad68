#pragma once

#include <string>

#include "engine/world.h"

namespace engine {

/// Opens a window, and plays a world in it from that scene until the player or the game ends it.
/// Throws, with one line for the player, when the machine lacks something that the game needs, or when another copy
/// plays on the same data folder; that is also told in a message window where there is a display.
void PlayInWindow(const std::string& title, WorldSettings settings, const std::string& firstScene);

}  // namespace engine
