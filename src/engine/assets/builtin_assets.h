#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/asset.h"
#include "platform/math.h"

namespace engine {

/// data/palette.json: the colours that files call by name.
struct Palette : platform::Asset {
    void Describe(platform::Fields& f) override;

    std::map<std::string, platform::Color, std::less<>> colors;
};

/// data/scene_list.json: the scenes that can be loaded by number.
struct SceneList : platform::Asset {
    void Describe(platform::Fields& f) override;

    std::vector<std::string> scenes;
};

/// A palette name, "#rrggbb" or "#rrggbbaa", with an optional alpha such as "@0.5".
std::optional<platform::Color> ParseColor(std::string_view text);

}  // namespace engine
