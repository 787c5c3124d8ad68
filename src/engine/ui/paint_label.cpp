#include "engine/ui/fonts.h"
#include "engine/ui/painters.h"
#include "engine/ui/text_block.h"

namespace engine {

namespace {

/// One pass over the letters. Lengths are shares of the text's size.
struct Coat {
    float widening = 0;
    float drop = 0;
    std::optional<Color> color;  // in place of the letters' own
};

}  // namespace

void PaintLabel(const Label& label, const Placing& placing, GlyphAtlas& atlas, UiBatch& batch) {
    const TextBlock& block = label.Block();
    if (block.letters.empty() || block.size <= 0) return;
    batch.Use({UiBatch::Shader::Text, &atlas.Texture(), placing.clip}, placing.localToClip);
    const Vec2 origin = placing.area.min + (placing.area.Size() - block.extent) * SharesOf(label.align);
    const float pixelsPerEm = block.size * placing.pixelsPerUnit;

    const auto paint = [&](const Coat& coat) {
        const Vec2 edge(0.5f - coat.widening / (2 * Fonts::REACH), 2 * Fonts::REACH * pixelsPerEm);
        // The field's outer rim is blank in this coat, and not worth filling.
        const float trim = std::max(Fonts::REACH - coat.widening - 0.03f - 1 / pixelsPerEm, 0.0f);
        for (const TextBlock::Letter& letter : block.letters) {
            const auto& glyph = atlas.Find(letter.character);
            const Area &bounds = glyph.bounds, &uv = glyph.uv;
            if (bounds.Size().x <= 0) continue;
            Color color = coat.color.value_or(letter.color.value_or(label.color.WithAlpha(1)));
            color.a *= placing.color.a;
            const Vec2 pen = origin + letter.pen - Vec2(0, coat.drop * block.size);
            const auto at = [&](float x, float y) {
                const Vec2 offset = trim + (bounds.Size() - 2 * trim) * Vec2(x, y);
                return UiBatch::Corner{pen + (bounds.min + offset) * block.size,
                                       uv.min + uv.Size() * offset / bounds.Size(), color, edge};
            };
            batch.AddQuad(at(0, 0), at(1, 0), at(1, 1), at(0, 1));
        }
    };
    // The dark coats fade sooner, or they would show through the letters.
    const Color dark = label.outlineColor.WithAlpha(label.outlineColor.a * Clamp01(placing.color.a));
    if (label.shadow > 0) paint({label.outline, label.shadow, dark});
    if (label.outline > 0) paint({label.outline, 0, dark});
    paint({});
}

}  // namespace engine
