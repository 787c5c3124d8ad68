/*
 * Packs distance fields into one texture, left to right on shelves stacked along y, and remembers
 * where each character lies. `Find` adds a character at its first use. Once one does not fit, the
 * next `BeginFrame` forgets them all and packing restarts, so areas must not be kept from frame to
 * frame.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>

#include "engine/ui/fonts.h"

namespace engine {

void GlyphAtlas::BeginFrame() {
    if (!std::exchange(full, false)) return;
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character) {
    const auto found = glyphs.find(character);
    // Blank results are stored too, so a character without room is not rendered again until the
    // atlas restarts.
    return (found != glyphs.end() ? found : glyphs.emplace(character, Add(character)).first)->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character) {
    const Fonts::DistanceField field = Fonts::FieldOf(character);
    if (field.bytes.empty()) return {};
    if (shelfX + field.width > SIDE) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (shelfY + field.height > SIDE) {
        full = true;
        return {};
    }
    texture.Update(shelfX, shelfY, field.width, field.height, field.bytes.data());
    const Vec2 corner(shelfX, shelfY), texels(field.width, field.height);
    shelfX += field.width;
    shelfHeight = std::max(shelfHeight, field.height);

    // Half a texel in from each side, so that no neighbour bleeds in. The rows are stored from the top.
    const Vec2 inset = field.bounds.Size() / texels / 2.0f;
    const Vec2 first = (corner + 0.5f) / float{SIDE}, last = (corner + texels - 0.5f) / float{SIDE};
    return {{field.bounds.min + inset, field.bounds.max - inset}, {{first.x, last.y}, {last.x, first.y}}};
}

}  // namespace engine
