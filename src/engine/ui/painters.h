#pragma once

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/paint_order.h"
#include "engine/ui/ui_batch.h"

namespace engine {

/// Where and how a graphic lands on the screen.
struct Placing {
    Mat4 localToClip;
    float pixelsPerUnit = 1;
    Area area;  // in the graphic's own space
    Area clip;  // pixels
    Color color;
};

void PaintImage(const Image& image, const Placing& placing, UiBatch& batch);
void PaintLabel(const Label& label, const Placing& placing, GlyphAtlas& atlas, UiBatch& batch);

}  // namespace engine
