/*
 * Paints the items of all canvases from back to front, and tells whether one of them covers the
 * whole screen. `DrawCanvases` goes through the paint order; images and labels gather in a shared
 * `UiBatch`, while renderers draw at once and so force a flush first. The batch and the glyph
 * atlas live in the run's state and are reused from frame to frame.
 */
#include "engine/ui/ui_drawing.h"

#include <algorithm>

#include "engine/render/overlay.h"
#include "engine/system.h"
#include "engine/ui/painters.h"
#include "engine/ui/sprite_texture.h"
#include "platform/camera.h"

namespace engine {

namespace {

constexpr float FAINTEST_ALPHA = 0.002f;

struct PaintTools {
    // Both members exist before this body runs, so the atlas can already lend its texture.
    PaintTools() { batch.WarmUp(atlas.Texture()); }

    UiBatch batch;
    GlyphAtlas atlas;
};

/// How many pixels a unit covers around the origin. 0 behind the camera.
float PixelsPerUnit(const Mat4& localToClip) {
    const float depth = localToClip[3].w;
    if (depth <= 0) return 0;
    const auto along = [&](int axis) { return glm::length(Vec2(localToClip[axis]) * Viewport::Size()); };
    return std::max(along(0), along(1)) / (2 * depth);
}

bool IsOutOfSight(const Placing& placing) {
    const Vec4 center = placing.localToClip * Vec4(placing.area.Center(), 0, 1);
    const Vec2 pixel = (Vec2(center) / center.w + 1.0f) * Viewport::Size() / 2.0f;
    // The whole diagonal, twice the distance from the centre to a corner, so the test errs towards
    // painting: 30 by 40 units at one pixel each give 50, not 25.
    const float radius = glm::length(placing.area.Size()) * placing.pixelsPerUnit;
    return glm::distance(pixel, glm::clamp(pixel, placing.clip.min, placing.clip.max)) > radius;
}

void PaintGraphic(const Painted& item, const Mat4& worldToClip, PaintTools& tools) {
    const Graphic& graphic = *item.graphic;
    const auto* image = dynamic_cast<const Image*>(&graphic);
    Placing placing{.area = graphic.GetRect()->LocalArea(), .clip = item.clip, .color = graphic.color};
    placing.color.a *= item.alpha * (image ? image->GetFloat("_Opacity", 1) : 1);
    placing.localToClip = worldToClip * item.object->WorldMatrix();
    placing.pixelsPerUnit = PixelsPerUnit(placing.localToClip);
    if (placing.color.a < FAINTEST_ALPHA || placing.pixelsPerUnit <= 0 || IsOutOfSight(placing)) return;
    if (image) {
        PaintImage(*image, placing, tools.batch);
    } else {
        // Whatever is not an `Image` has to be a `Label`, as this cast is unchecked.
        PaintLabel(static_cast<const Label&>(graphic), placing, tools.atlas, tools.batch);
    }
}

void PaintRenderers(const Painted& item, UiBatch& batch) {
    // What has gathered lies beneath the renderers and has to be drawn before them.
    batch.Flush();
    UiBatch::ClipTo(item.clip);
    const Area shown{item.canvas->FromScreen(Vec2(0)), item.canvas->FromScreen(Viewport::Size())};
    DrawRenderersInCanvas(*item.object, shown, item.alpha);
}

bool IsSolid(const Image& image) {
    const Ref<Sprite> sprite = image.stateSprite ? image.stateSprite : image.sprite;
    // `IsOpaque` is false until the sprite has been drawn, so a new backdrop does not count at
    // first. An image that keeps its aspect may leave bars at the sides.
    return image.color.a * image.GetFloat("_Opacity", 1) >= 1 && image.fillAmount >= 1 && !image.Get<Spotlight>() &&
           (!sprite || (IsOpaque(*sprite) && !image.keepAspect));
}

// Judges one item alone: two images that each cover half the screen do not count. Items without a
// graphic fail the cast.
bool HidesWorld(const Painted& item) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || item.alpha < 1 || item.canvas->inWorld || item.object->Rotation() != Quat()) return false;
    const Vec2 covered = Overlap(Overlap(item.clip, image->GetRect()->ScreenArea()), {{}, Viewport::Size()}).Size();
    // Allows for rounding: 1919.9 of 1920 pixels still counts as covered.
    return glm::distance(covered, Viewport::Size()) < 0.25f && IsSolid(*image);
}

}  // namespace

bool CanvasesHideWorld() { return std::ranges::any_of(InPaintOrder(Purpose::Drawing), HidesWorld); }

void DrawCanvases() {
    PaintTools& tools = RunState<PaintTools>();
    tools.atlas.BeginFrame();
    const Canvas* canvas = nullptr;
    Mat4 worldToClip;
    for (const Painted& item : InPaintOrder(Purpose::Drawing)) {
        // The matrix is worked out anew only where the canvas changes from one item to the next.
        if (item.canvas != std::exchange(canvas, item.canvas)) worldToClip = canvas->WorldToClip();
        Guard(item.object,
              [&] { item.graphic ? PaintGraphic(item, worldToClip, tools) : PaintRenderers(item, tools.batch); });
    }
    tools.batch.Flush();
    // `ClipTo` leaves the scissor test on, which would cut off whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
