#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {

using namespace platform;

/// A text set in lines.
struct TextBlock {
    struct Style {
        float size = 0;
        Vec2 room;    // canvas units
        Vec2 shares;  // where the text gathers in the room
        float outline = 0;
        bool wrap = false, shrink = false;

        bool operator==(const Style&) const = default;
    };

    struct Letter {
        char32_t character = 0;
        std::optional<Color> color;
        float advance = 0;  // a share of the size
        Vec2 pen;           // on the baseline, in canvas units from the block's bottom left
    };

    TextBlock(std::string text, const Style& style);

    std::string text;
    Style style;
    std::vector<Letter> letters;
    float size;   // after shrinking
    Vec2 extent;  // canvas units, with the outline
};

}  // namespace engine
