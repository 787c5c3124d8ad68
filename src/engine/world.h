#pragma once

#include <filesystem>
#include <vector>

#include "platform/types.h"

namespace engine {

using namespace platform;

struct WorldSettings {
    /// Searched in order.
    std::vector<std::filesystem::path> assetFolders;
    std::filesystem::path dataFolder;
    int seed = 0;
    /// Adds the game's types to the engine's own.
    void (*registerTypes)(Types&) = nullptr;
};

/// One run of the game: everything but the window and the speaker. There is one at a time.
class World {
public:
    explicit World(WorldSettings settings);
    World(const World&) = delete;
    ~World();

    /// One frame, without drawing; docs/architecture.md gives the order.
    void Step(double realSeconds);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
};

const WorldSettings& Settings();

/// ../share/ombrevale, seen from the running program; assets/ is in it.
std::filesystem::path ShareFolder();
/// $XDG_DATA_HOME/ombrevale
std::filesystem::path UserDataFolder();

}  // namespace engine
