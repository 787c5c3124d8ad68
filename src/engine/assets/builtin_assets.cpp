/*
 * Turns colour texts into `Color` values and registers the engine's own asset types. `ParseColor`
 * looks for an alpha suffix, then for hex digits, and last for a name in the palette, which is
 * loaded as an asset when a name is looked up.
 */
#include "engine/assets/builtin_assets.h"

#include <charconv>

#include "engine/engine_types.h"
#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/types.h"

namespace engine {

using namespace platform;

namespace {

std::optional<Color> ParseHex(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must stop exactly at the end, so "12x456" is refused although it has six characters.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        return {};
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff, which gives 1, about 0.502, 0 and
    // 1.
    if (digits.size() == 6) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void Palette::Describe(Fields& f) { f("colors", colors); }

void SceneList::Describe(Fields& f) { f("scenes", scenes); }

std::optional<Color> ParseColor(std::string_view text) {
    if (const auto at = text.find('@'); at != std::string_view::npos) {
        // The part before the '@' is parsed as a colour in its own right, so both names and hex
        // digits can take a suffix.
        const auto color = ParseColor(text.substr(0, at));
        const auto alpha = ParseNumber(text.substr(at + 1));
        return color && alpha ? std::optional(color->WithAlpha(ToFloat(*alpha))) : std::nullopt;
    }
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const auto& colors = Assets::Load<Palette>("data/palette")->colors;
    const auto found = colors.find(text);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

void RegisterAssetTypes(Types& types) {
    types.Add<Palette, SceneList>();
    types.AddFile<TextAsset>(".txt");
    types.AddFile<TextAsset>(".csv");
}

}  // namespace engine
