#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/render/screenshot.h"

namespace playtest {

/// The pictures of a run. Without a folder it draws nothing. Taking one never steps the game.
class Album {
public:
    explicit Album(std::filesystem::path folder = {});

    /// Writes NAME.png, unless this run has already.
    void Take(const std::string& name);

private:
    std::filesystem::path folder;
    std::optional<engine::OffscreenRenderer> renderer;
    std::set<std::string> taken;
};

}  // namespace playtest
