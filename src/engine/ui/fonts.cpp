/*
 * Finds the typefaces with fontconfig, loads their glyphs with FreeType and turns them into
 * advances and distance fields. One library object, made at first use, holds the faces, and a
 * character comes from the first typeface that can load it. A field starts as rendered coverage
 * with a blank margin, becomes depths in `DepthsInside`, and ends as bytes. The glyph slot belongs
 * to its face, so each caller finishes with it before loading another.
 */
#include "engine/ui/fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/ui/distance_field.h"
#include "engine/ui/ui_drawing.h"

namespace engine {

namespace {

using platform::Vec2;

constexpr int FIELD_EM = 80;  // pixels
constexpr int FIELD_SPREAD = 16;
// Ties the margin in pixels to the reach that callers see: 80 * 0.2 = 16. Change one and the
// others must follow.
static_assert(FIELD_SPREAD == FIELD_EM * Fonts::REACH);
// Hinting would fit the shape to this one pixel size, while the field serves all sizes. Embedded
// bitmaps are refused because `FieldOf` needs an outline.
constexpr FT_Int32 PLAIN_OUTLINE = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

struct Typeface {
    const char* pattern;
    const char* package;
    float extraWeight;  // added all around each glyph
};

// In order of preference. `FontLibrary::faces` has the same order, so one index serves both.
constexpr Typeface TYPEFACES[] = {
    {"Dosis:style=ExtraBold", "fonts-dosis", 0.008f},
    {"WenQuanYi Micro Hei", "fonts-wqy-microhei", 0.02f},
};

// The release function is part of the type, so the owning pointer has no deleter to store.
template <auto release>
struct Releasing {
    void operator()(auto* thing) const { release(thing); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releasing<release>>;

/// Lists rather than matches, since a match would substitute another font in silence.
FT_Face Open(FT_Library library, FcConfig* config, const Typeface& typeface) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(typeface.pattern)));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(config ? FcFontList(config, pattern.get(), wanted.get()) : nullptr);
    FcChar8* file = nullptr;
    int index = 0;
    if (found && found->nfont > 0) {
        // The pattern keeps ownership of this string, so `found` must outlive the use of `file`
        // below.
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    }
    FT_Face face = nullptr;
    if (!file || FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) {
        throw std::runtime_error(
            fmt::format("the font \"{}\" is missing: install the package {}", typeface.pattern, typeface.package));
    }
    FT_Set_Pixel_Sizes(face, 0, FIELD_EM);
    return face;
}

class FontLibrary {
public:
    struct Glyph {
        FT_GlyphSlot slot = nullptr;
        float extraWeight = 0;
    };

    FontLibrary() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType cannot start");
        library.reset(opened);
        // Needed only while the faces are opened. If it fails to load, `Open` gets null and
        // reports the font as missing.
        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        for (const Typeface& typeface : TYPEFACES) faces.push_back(Open(opened, config.get(), typeface));
    }

    /// Good until the next load.
    Glyph Load(char32_t character) const {
        if (character == '0') character = 'O';  // the typeface's zero is slashed, and looks like an 8 when small
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const FT_UInt index = FT_Get_Char_Index(faces[i], character);
            if (index != 0 && FT_Load_Glyph(faces[i], index, PLAIN_OUTLINE) == 0) {
                return {faces[i]->glyph, TYPEFACES[i].extraWeight};
            }
        }
        return {};
    }

    // An empty value records that no typeface has the character, so the search is not repeated.
    std::unordered_map<char32_t, std::optional<float>> advances;

private:
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;  // owns the faces
    std::vector<FT_Face> faces;
};

/// With a blank margin for the field to spread in.
std::vector<float> CoverageOf(const FT_Bitmap& bitmap, int width, int height) {
    std::vector<float> coverage(static_cast<std::size_t>(width) * height);
    for (std::ptrdiff_t row = 0; row < bitmap.rows; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width.
        const unsigned char* bytes = bitmap.buffer + row * bitmap.pitch;
        std::transform(bytes, bytes + bitmap.width, &coverage[(row + FIELD_SPREAD) * width + FIELD_SPREAD],
                       [](float byte) { return byte / 255; });
    }
    return coverage;
}

FontLibrary& Library() {
    // If the constructor throws, the static stays unmade and the next call tries again.
    static FontLibrary library;
    return library;
}

}  // namespace

void RequireFonts() { Library(); }

std::optional<float> Fonts::Advance(char32_t character) {
    const auto [entry, isNew] = Library().advances.try_emplace(character);
    if (isNew) {
        const auto [slot, extraWeight] = Library().Load(character);
        // FreeType counts advances in 64ths of a pixel: 2560 is 40 pixels, or 0.5 of the em. The
        // extra weight widens both sides, so 0.008 makes it 0.516.
        if (slot) entry->second = static_cast<float>(slot->advance.x) / (64 * FIELD_EM) + 2 * extraWeight;
    }
    return entry->second;
}

Fonts::DistanceField Fonts::FieldOf(char32_t character) {
    const auto [slot, extraWeight] = Library().Load(character);
    // From coverage rather than from the outline, whose contours may overlap. FreeType's own way takes 3 ms a glyph.
    if (!slot || slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    DistanceField field{static_cast<int>(bitmap.width) + 2 * FIELD_SPREAD,
                        static_cast<int>(bitmap.rows) + 2 * FIELD_SPREAD};
    for (const float depth : DepthsInside(CoverageOf(bitmap, field.width, field.height), field.width)) {
        // The edge falls at 128, and 8 pixels inside it gives 192. Extra weight moves the edge
        // outwards: 0.02 is 1.6 pixels, which lifts every level by 12.8. At 16 pixels inside the
        // level would be 256, hence the clamp.
        const float level = 128 + 128 * (depth + extraWeight * FIELD_EM) / FIELD_SPREAD;
        field.bytes.push_back(static_cast<std::uint8_t>(platform::ToInt(std::clamp(level, 0.0f, 255.0f))));
    }
    // The bottom left corner, margin included. `bitmap_top` counts up from the baseline: with a
    // top of 50 and 50 rows the height is 82, and the bottom lies at 50 + 16 - 82 = -16 pixels, or
    // -0.2. The shift to the right balances the weight that `Advance` adds on the left.
    const Vec2 corner =
        Vec2(slot->bitmap_left - FIELD_SPREAD, slot->bitmap_top + FIELD_SPREAD - field.height) / float{FIELD_EM} +
        Vec2(extraWeight, 0);
    field.bounds = {corner, corner + Vec2(field.width, field.height) / float{FIELD_EM}};
    return field;
}

}  // namespace engine
