/*
 * Turns one image into quads and triangles for the UI batch. `PaintImage` either surrounds a
 * spotlight's hole or hands over to an `ImagePainter` that serves a single call. Both set shader,
 * texture and clip through `batch.Use` before they add geometry. The painter draws a flat area, a
 * stretched sprite or nine patches, with fill and gleam measured on its own `area`; its corners go
 * through `CornerAt`, which attaches color, gleam and grey.
 */
#include <algorithm>

#include "engine/ui/painters.h"
#include "engine/ui/sprite_texture.h"
#include "platform/time.h"

namespace engine {

namespace {

using Corner = UiBatch::Corner;
using Shader = UiBatch::Shader;

/// A little more than one texel to a pixel keeps edges crisp wherever they fall.
constexpr float TEXELS_PER_PIXEL = 1.2f;
constexpr float GLEAM_HALF_WIDTH = 34;
constexpr float GLEAM_SLANT = 0.45f;
// Counted in half widths, far outside the -1 to 1 that the band spans. A grey image needs it,
// since it uses the effects shader with or without a gleam.
constexpr float NO_GLEAM = 9;
constexpr float HOLE_FEATHER = 10;

const Area WHOLE{Vec2(0), Vec2(1)};

/// How far the gleam has come, while it is crossing.
std::optional<float> GleamProgress(const Image& image) {
    const Ref<Shine> shine = image.Get<Shine>();
    if (!shine || !shine->IsOn()) return {};
    // The pause opens each round. With a pause of 3 and a sweep of 1, second 3.25 of a round gives
    // 0.25, and the first three seconds give nothing.
    const float seconds = Repeat(Time::RealNow(), shine->pauseSeconds + shine->sweepSeconds) - shine->pauseSeconds;
    return seconds > 0 ? std::optional(seconds / shine->sweepSeconds) : std::nullopt;
}

/// Borders shrink alike in a rectangle that is too low for them, and only sideways in one that is too narrow.
Vec2 BorderScale(const Image& image, Edges border, Vec2 size) {
    // For borders adding up to 40 by 40 at scale 1, a 100 by 20 rectangle gets 0.5 both ways, and
    // a 20 by 100 one gets 0.5 across and 1 upright. The floor avoids a division by zero on an
    // axis without borders.
    const Vec2 room = size / glm::max(border.Sum(), 0.001f);
    const float scale = std::min(image.borderScale, room.y);
    return {std::min(scale, room.x), scale};
}

class ImagePainter {
public:
    ImagePainter(const Image& image, const Placing& placing, UiBatch& batch)
        : image(image), placing(placing), batch(batch), area(placing.area), gleam(GleamProgress(image)) {}

    void Paint() {
        const Ref<Sprite> sprite = image.stateSprite ? image.stateSprite : image.sprite;
        if (!sprite) {
            batch.Use({Shader::Plain, nullptr, placing.clip}, placing.localToClip);
            AddWhole();
        } else if (sprite->Border().Sum() == Vec2(0)) {
            PaintStretched(*sprite);
        } else {
            PaintSliced(*sprite);
        }
    }

private:
    void PaintStretched(const Sprite& sprite) {
        const Vec2 scales = area.Size() / sprite.Size();
        // A 50 by 50 sprite in a 200 by 100 area is scaled by 2, not 4, and centered. `area`
        // itself changes, so texture size, fill and gleam are then all measured on the fitted
        // rectangle.
        if (image.keepAspect) {
            const Vec2 half = sprite.Size() * std::min(scales.x, scales.y) / 2.0f;
            area = {area.Center() - half, area.Center() + half};
        }
        UseSprite(sprite, std::max(area.Size().x, area.Size().y));
        AddWhole();
    }

    void PaintSliced(const Sprite& sprite) {
        const Edges border = sprite.Border();
        const Vec2 scale = BorderScale(image, border, area.Size());
        // The texture follows the scale of the borders, not the size of the rectangle, over which
        // only the middle is stretched.
        UseSprite(sprite, std::max(sprite.Size().x, sprite.Size().y) * scale.y);
        const Vec2 cuts[] = {area.min, area.min + border.Low() * scale, area.max - border.High() * scale, area.max};
        const Vec2 uvs[] = {Vec2(0), border.Low() / sprite.Size(), 1.0f - border.High() / sprite.Size(), Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                AddPatch({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
            }
        }
    }

    void UseSprite(const Sprite& sprite, float longerSide) {
        const gl::Texture& texture =
            SpriteTexture(sprite, CeilToInt(longerSide * placing.pixelsPerUnit * TEXELS_PER_PIXEL));
        batch.Use({gleam || image.grey ? Shader::Effects : Shader::Sprite, &texture, placing.clip},
                  placing.localToClip);
    }

    void AddWhole() {
        if (IsRadial() && image.fillAmount < 1) {
            AddSector();
        } else {
            AddPatch(area, WHOLE);
        }
    }

    /// As much of the patch as is filled.
    void AddPatch(Area patch, Area uv) {
        const Area shown = Overlap(patch, FilledArea());
        // Also keeps a patch of no width or height, such as an absent border, away from the
        // division below.
        if (shown.Size().x <= 0 || shown.Size().y <= 0) return;
        const auto at = [&](float x, float y) {
            return CornerAt({x, y}, uv.min + uv.Size() * (Vec2(x, y) - patch.min) / patch.Size());
        };
        batch.AddQuad(at(shown.min.x, shown.min.y), at(shown.max.x, shown.min.y), at(shown.max.x, shown.max.y),
                      at(shown.min.x, shown.max.y));
    }

    /// A fan from the top, through the corners that it passes.
    void AddSector() {
        const float side = image.fill == Image::Fill::Clockwise ? 1 : -1;
        const auto rimAt = [&](float turns) {
            const Vec2 way(side * std::sin(2 * PI * turns), std::cos(2 * PI * turns));
            // Pushes the direction out to the edge of the unit square: clockwise, an eighth of a
            // turn lands on the corner (1, 1).
            const Vec2 uv = 0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
            return CornerAt(area.min + area.Size() * uv, uv);
        };
        float done = 0;
        // A fill of 0.3 makes two triangles, 0 to 0.125 and 0.125 to 0.3; later rounds add none,
        // as `next` stays at 0.3. Stopping at the corners keeps the rim on the rectangle's edges.
        for (float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
            const float next = std::min(corner, image.fillAmount);
            if (next > done) batch.AddTriangle(CornerAt(area.Center(), Vec2(0.5f)), rimAt(done), rimAt(next));
            done = next;
        }
    }

    bool IsRadial() const { return image.fill == Image::Fill::Clockwise || image.fill == Image::Fill::Anticlockwise; }

    Area FilledArea() const {
        const Vec2 missing = area.Size() * (1 - Clamp01(image.fillAmount));
        Area filled = area;
        if (image.fill == Image::Fill::FromLeft) filled.max.x -= missing.x;
        if (image.fill == Image::Fill::FromRight) filled.min.x += missing.x;
        if (image.fill == Image::Fill::FromBottom) filled.max.y -= missing.y;
        if (image.fill == Image::Fill::FromTop) filled.min.y += missing.y;
        return filled;
    }

    Corner CornerAt(Vec2 point, Vec2 uv) const {
        float fromGleam = NO_GLEAM;
        if (gleam) {
            const Vec2 offset = point - area.Center();
            // Far enough for the slanted band to start and end just outside the image. At 200 by
            // 100 it is 156.5, which puts the upper left corner at exactly 1 when the sweep
            // begins.
            const float reach = (area.Size().x + area.Size().y * GLEAM_SLANT) / 2 + GLEAM_HALF_WIDTH;
            fromGleam = (offset.x - offset.y * GLEAM_SLANT - Lerp(-reach, reach, *gleam)) / GLEAM_HALF_WIDTH;
        }
        return {point, uv, placing.color, {fromGleam, image.grey ? 1 : 0}};
    }

    const Image& image;
    const Placing& placing;
    UiBatch& batch;
    Area area;
    std::optional<float> gleam;
};

/// Two rings around the rounded hole: a soft rim, and one that reaches beyond the image and is clipped to it.
void PaintAroundHole(Area hole, float radius, const Placing& placing, UiBatch& batch) {
    constexpr int POINTS_PER_CORNER = 10, POINTS = 4 * POINTS_PER_CORNER;
    radius = std::min({radius, hole.Size().x / 2, hole.Size().y / 2});
    // Farther than any point of the image lies from the hole's center, so the outer ring leaves no
    // part bare.
    const float beyond = glm::length(placing.area.Size()) + glm::distance(hole.Center(), placing.area.Center());
    const auto at = [&](int index, float distance, float alpha) {
        const int quarter = index % POINTS / POINTS_PER_CORNER;
        // Both ends of a quarter turn are included. Points 9 and 10 thus share an angle but not a
        // center, and the step between them is a straight side of the hole.
        const float angle =
            PI / 2 *
            (static_cast<float>(quarter) + static_cast<float>(index % POINTS_PER_CORNER) / (POINTS_PER_CORNER - 1));
        const Vec2 side(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
        const Vec2 center = hole.Center() + side * (hole.Size() / 2.0f - radius);
        return Corner{
            center + Vec2(std::cos(angle), std::sin(angle)) * (radius + distance), {}, placing.color.WithAlpha(alpha)};
    };
    const float alpha = placing.color.a;
    for (int i = 0; i < POINTS; ++i) {
        const Corner rim = at(i, HOLE_FEATHER, alpha), nextRim = at(i + 1, HOLE_FEATHER, alpha);
        // Opacity climbs from zero at the hole's edge to the image's own across the feather. The
        // last `i + 1` wraps to point 0 and closes the ring.
        batch.AddQuad(at(i, 0, 0), at(i + 1, 0, 0), nextRim, rim);
        batch.AddQuad(rim, nextRim, at(i + 1, beyond, alpha), at(i, beyond, alpha));
    }
}

}  // namespace

void PaintImage(const Image& image, const Placing& placing, UiBatch& batch) {
    const Ref<Spotlight> spotlight = image.Get<Spotlight>();
    if (const auto hole = spotlight ? spotlight->Hole() : std::nullopt) {
        // The outer ring overshoots the image, so the image's screen area has to join the clip.
        batch.Use({Shader::Plain, nullptr, Overlap(placing.clip, image.GetRect()->ScreenArea())}, placing.localToClip);
        PaintAroundHole(*hole, spotlight->radius, placing, batch);
    } else if (image.fillAmount > 0 && placing.area.Size().x > 0 && placing.area.Size().y > 0) {
        ImagePainter(image, placing, batch).Paint();
    }
}

}  // namespace engine
