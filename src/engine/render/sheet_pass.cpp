/*
 * Draws flat blended geometry in as few calls as the blending order allows. Draw picks one level's
 * sheets, sorts them and gathers neighbours of equal style in `run`, which DrawRun submits and
 * empties. The stamps are small pictures computed once in the constructor from distance formulas
 * and looked up by their enum value. DrawSolid and Cover go past the sorting, and all of these end
 * in Submit, which sends the corners to one shared mesh.
 */
#include "engine/render/sheet_pass.h"

#include <algorithm>

#include "engine/ui/sprite_texture.h"

namespace engine {
namespace {

using Corner = DrawList::Corner;

constexpr int STAMP_PIXELS = 120;  // like the sprites no power of two, so the driver needs one variant
constexpr int SPRITE_PIXELS = 256;

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 toClip;
out vec2 uv;
out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr std::string_view SOLID_SHADER = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// The product of two premultiplied colours is itself premultiplied, so the corner colour can tint
// and fade the picture in one multiplication.
constexpr std::string_view TEXTURED_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = color * texture(picture, uv); })";

// Positive inside a five-pointed star with one tip at +y, negative outside. The angle is folded to
// its distance from the nearest tip, 0 to PI / 5, so a single straight edge serves for all ten.
// That edge meets the tip at radius 0.46 / cos(1.08), about 0.98, and the notch between two tips
// at about 0.51.
float StarEdge(Vec2 point) {
    const float fromTip = std::abs(Repeat(std::atan2(point.x, point.y) + PI / 5, 2 * PI / 5) - PI / 5);
    return 0.46f - glm::length(point) * std::cos(fromTip - 1.08f);
}

/// `point` runs from -1 to 1.
float Coverage(Stamp stamp, Vec2 point) {
    // Turns a depth inside the edge into a soft border. A pixel is 2 / 120 wide here, so a depth
    // of 0.025, or one and a half pixels, already gives full coverage.
    const auto inside = [](float depth) { return Clamp01(depth * STAMP_PIXELS / 3); };
    const float radius = glm::length(point);
    const Vec2 away = glm::abs(point);
    switch (stamp) {
        case Stamp::Disc:
            return inside(0.98f - radius);
        case Stamp::Glow:
            // The reversed edges make smoothstep fall from 1 at the centre to 0 at the rim.
            // Halfway out the glow is 0.5 * 0.5 = 0.25.
            return Clamp01(1 - radius) * glm::smoothstep(1.0f, 0.0f, radius);
        case Stamp::Shadow:
            return glm::smoothstep(1.0f, 0.35f, radius);
        case Stamp::Ring:
            // A band from radius 0.80 to 0.98.
            return inside(0.09f - std::abs(radius - 0.89f));
        case Stamp::Square:
            // A square with rounded corners: the distance is measured from an inner square of
            // half-width 0.76, so the sides lie at 0.96 and the corners have a radius of 0.2.
            return inside(0.2f - glm::length(glm::max(away - 0.76f, 0.0f)));
        case Stamp::Star:
            return inside(StarEdge(point));
        case Stamp::Spark:
            // Four points on the axes with hollow sides between them: the edge reaches 1 along an
            // axis but only about 0.31 in x and y on the diagonal.
            return inside((1 - std::pow(away.x, 0.6f) - std::pow(away.y, 0.6f)) / 2);
        default:
            return 1;
    }
}

gl::Texture MakeStamp(Stamp stamp) {
    std::vector<Bytes> pixels;
    for (int y = 0; y < STAMP_PIXELS; ++y) {
        for (int x = 0; x < STAMP_PIXELS; ++x) {
            // Samples at pixel centres, so x runs from about -0.992 to 0.992 and the picture is
            // symmetric. Row 0 is the lowest y.
            const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / STAMP_PIXELS) - 1.0f;
            pixels.push_back(Premultiplied(Color().WithAlpha(Coverage(stamp, point))));
        }
    }
    gl::Texture texture(STAMP_PIXELS, STAMP_PIXELS, pixels.data());
    texture.MakeMipmaps();
    return texture;
}

}  // namespace

void BindPicture(const Sprite& sprite) { SpriteTexture(sprite, SPRITE_PIXELS, true).Bind(); }

std::vector<Corner> Backdrop(Bytes bottom, Bytes top, float depth, Area uv) {
    std::vector<Corner> corners;
    // Both triangles run anticlockwise with y up. The unit square serves three times: stretched to
    // -1..1 as the position, scaled into `uv`, and to choose the colour by its y.
    for (const Vec2& at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        corners.push_back({{at * 2.0f - 1.0f, depth}, uv.min + at * uv.Size(), at.y == 0 ? bottom : top});
    }
    return corners;
}

// The three attributes must stay in the order of the locations in the vertex shader: position, uv,
// colour.
SheetPass::SheetPass()
    : solid(VERTEX_SHADER, SOLID_SHADER),
      textured(VERTEX_SHADER, TEXTURED_SHADER),
      mesh(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                            {2, GL_FLOAT, offsetof(Corner, uv)},
                            {4, GL_UNSIGNED_BYTE, offsetof(Corner, color)}}) {
    // Pushed in enum order, so that a stamp's value is its index. Solid gets no texture, and
    // DrawRun must not look it up.
    for (int i = 0; i < static_cast<int>(Stamp::Solid); ++i) stamps.push_back(MakeStamp(static_cast<Stamp>(i)));
}

void SheetPass::Draw(const DrawList& list, SheetStyle::Level level) {
    std::vector<const DrawList::Sheet*> sheets;
    for (const DrawList::Sheet& sheet : list.sheets) {
        if (sheet.style.level == level && sheet.count > 0) sheets.push_back(&sheet);
    }
    // Stable, so sheets at the same distance keep the order in which they were listed.
    std::ranges::stable_sort(sheets, std::greater(), &DrawList::Sheet::distance);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const auto corners = std::span(list.corners).subspan(sheets[i]->first, sheets[i]->count);
        run.insert(run.end(), corners.begin(), corners.end());
        // Flushes at the last sheet and wherever the next style differs. Styles A A B A make three
        // draws, since joining the last A to the first two would blend it before B. The flush at
        // the last sheet also leaves `run` empty for the next call.
        if (i + 1 == sheets.size() || sheets[i + 1]->style != sheets[i]->style) {
            DrawRun(sheets[i]->style, list.view.worldToClip);
        }
    }
}

void SheetPass::DrawRun(const SheetStyle& style, const Mat4& toClip) {
    // A sprite takes precedence over the stamp. With neither a sprite nor a stamp that has a
    // texture, the solid program is used and nothing is bound.
    const bool stamped = !style.sprite && style.stamp != Stamp::Solid;
    if (stamped) stamps[static_cast<int>(style.stamp)].Bind();
    if (style.sprite) BindPicture(*style.sprite);
    Submit(stamped || style.sprite ? textured : solid, run, toClip);
    run.clear();
}

void SheetPass::DrawSolid(const std::vector<Corner>& triangles, const Mat4& toClip) {
    Submit(solid, triangles, toClip);
}

void SheetPass::Cover(const gl::Texture& texture, Area part, float alpha) {
    const Bytes color = Premultiplied(Color().WithAlpha(alpha));
    texture.Bind();
    // Backdrop's corners are already in clip space, hence the identity matrix. The same colour
    // below and above gives an even fade.
    Submit(textured, Backdrop(color, color, 0, part), Mat4(1));
}

void SheetPass::Submit(const gl::Program& program, const std::vector<Corner>& triangles, const Mat4& toClip) {
    program.Use();
    program.Set("toClip", toClip);
    mesh.Upload(triangles.data(), triangles.size());
    mesh.Draw();
}

}  // namespace engine
