#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math.h"

/// The game's typefaces as one: Latin, and Chinese for what that lacks. Lengths are shares of the text's size.
/// Each call throws when a typeface is not installed.
namespace engine::Fonts {

/// How far from a glyph's edge its distance field reaches.
inline constexpr float REACH = 0.2f;

/// Bytes from 0, at `REACH` outside the glyph, to 255 as far inside it. The top row comes first.
struct DistanceField {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
    platform::Area bounds;  // from the pen
};

/// None for a character that no typeface has.
std::optional<float> Advance(char32_t character);
DistanceField FieldOf(char32_t character);

}  // namespace engine::Fonts
