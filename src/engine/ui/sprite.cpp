/*
 * Turns SVG text into a sprite with a size, an optional border and its palette colours filled in.
 * `Decode` only stores the text; `Loaded` must follow, since it reads the root element and then
 * has `FillInColors` derive `svg` from `drawing`. `drawing` keeps its colour variables, so another
 * sprite can borrow it and swap colours of its own.
 */
#include "platform/sprite.h"

#include <fmt/core.h>

#include <locale>
#include <sstream>

#include "engine/assets/builtin_assets.h"
#include "platform/fields.h"
#include "platform/rendering.h"

namespace platform {

namespace {

/// The numbers in an attribute of the drawing's root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    const std::size_t root = svg.find("<svg");
    if (root == std::string_view::npos) throw AssetError("is not an SVG drawing");
    const std::string_view tag = svg.substr(root, svg.find('>', root) - root);
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) return {};
    std::istringstream text{std::string(tag.substr(start + opening.size()))};
    // The classic locale reads "1.5" alike whatever the global locale uses as its decimal point.
    text.imbue(std::locale::classic());
    std::vector<float> numbers;
    // Stops at the first thing that is no number, at the latest the closing quote: "64px" gives
    // 64.
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

Color PaletteColor(std::string_view name) {
    const std::optional<Color> color = engine::ParseColor(name);
    if (!color) throw AssetError(fmt::format("the palette has no colour \"{}\"", name));
    return *color;
}

// Alpha is dropped: red 1, green 0.2 and blue 0 give "#ff3300".
std::string HexText(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void Read(const Source& source, Edges& member) {
    Vec4 sides;
    if (source.value.items.size() == 2) {
        // Two items a, b stand for a, b, a, b.
        Vec2 pair;
        Read(source, pair);
        sides = {pair, pair};
    } else {
        Read(source, sides);
    }
    member = {sides.x, sides.y, sides.z, sides.w};
}

void Sprite::Describe(Fields& f) {
    f("from", from).Optional();
    f("swap", swap);
    f("model", model).Optional();
    f("turn", turn);
    // Equal means that both are given or neither is; exactly one is needed.
    if (f.Has("from") == f.Has("model")) f.Refuse("from", "a sprite needs either this or a model");
}

void Sprite::Decode(std::string_view bytes) { drawing = bytes; }

void Sprite::Loaded() {
    // This takes the text before its colours were filled in, so the swaps of `from` do not carry
    // over.
    if (from) drawing = from->drawing;
    // A sprite made from a model has no drawing and is done here. An empty .svg file goes on, and
    // fails in `RootNumbers`.
    if (drawing.empty() && !AssetPath().ends_with(".svg")) return;
    const auto width = RootNumbers(drawing, "width"), height = RootNumbers(drawing, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) throw AssetError("has no width or height");
    size = {width[0], height[0]};
    if (const auto sides = RootNumbers(drawing, "data-border"); !sides.empty()) {
        if (sides.size() != 4) throw AssetError("data-border needs four numbers");
        border = {sides[0], sides[1], sides[2], sides[3]};
    }
    FillInColors();
}

void Sprite::FillInColors() {
    constexpr std::string_view OPENING = "var(--";
    svg = drawing;
    for (std::size_t start = svg.find(OPENING); start != std::string::npos; start = svg.find(OPENING, start)) {
        const std::size_t first = start + OPENING.size();
        const std::string name = svg.substr(first, svg.find(')', first) - first);
        // A swap comes first, so a swapped name need not be in the palette.
        const Color color = swap.contains(name) ? swap[name] : PaletteColor(name);
        // The 1 is for the closing bracket: all ten characters of "var(--ink)" give way to seven
        // such as "#ff3300".
        svg.replace(start, OPENING.size() + name.size() + 1, HexText(color));
    }
}

}  // namespace platform
