/*
 * Collects what one view shows into plain lists for a renderer to draw later. The view's matrix
 * yields six planes that decide which shadow casters are kept, and a scale in pixels that picks
 * each figure's level of detail; Tolerance turns that level into an allowed mesh error. Figures
 * are listed without a visibility test. A sheet must be begun before its quads, because the sheets
 * share one array of corners and each quad is counted to the newest sheet.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>

#include "platform/camera.h"

namespace engine {
namespace {

// Each level of detail serves twice as many pixels a metre as the one before.
constexpr float COARSEST_PIXELS_PER_METRE = 10;
constexpr int FINEST_DETAIL = 7;
constexpr float PIXEL_TOLERANCE = 0.65f;
// There are no crowds in close-up, and facets show more.
constexpr int FIRST_CLOSE_UP = 4;
constexpr float CLOSE_UP_TOLERANCE = 0.2f;
constexpr float LOWEST_SUN = 0.2f;

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(ToInt(Clamp01(channel) * 255 + 0.5f)); }

}  // namespace

View View::Of(const Camera& camera) { return {camera.WorldToClip(), camera.Owner().Rotation(), Viewport::Size()}; }

View View::Straight(const Bounds& box, Vec2 pixels) {
    return {glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z), Quat(), pixels};
}

View::View(const Mat4& worldToClip, Quat rotation, Vec2 pixels)
    : worldToClip(worldToClip),
      right(rotation * RIGHT),
      up(rotation * UP),
      forward(rotation * FORWARD),
      pixels(pixels) {
    // A clip-space point is inside while -w <= x, y, z <= w. Each pair of planes is w - axis and w
    // + axis, so inside is positive. They are not normalized, which is enough for tests of sign.
    for (int i = 0; i < 6; ++i)
        planes[i] = glm::row(worldToClip, 3) + glm::row(worldToClip, i / 2) * (i % 2 ? 1.f : -1.f);
}

bool View::Sees(const Bounds& bounds) const {
    const Vec4 center{bounds.Center(), 1};
    const Vec3 half = bounds.Size() * 0.5f;
    // The second term is how far the box reaches toward the inside of the plane, so this tests its
    // innermost corner. A box near an edge of the view may pass without being visible.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

float View::PixelsPerMetre(Vec3 point) const {
    // This is clip-space w: the depth in perspective, 1 in a straight view. The floor of 1 keeps
    // points at or behind the eye from giving huge or negative densities. A straight view 4 metres
    // wide on 200 pixels gives 0.5 * 200 / 2 = 50.
    const float distance = std::max(1.0f, glm::dot(glm::row(worldToClip, 3), Vec4(point, 1)));
    return glm::length(Vec3(glm::row(worldToClip, 0))) * pixels.x / (2 * distance);
}

Vec3 Lighting::ShadowOf(Vec3 point) const {
    // Slides the point away from the sun until it meets the ground height. The floor under the
    // sun's height bounds the length: at 0.1 the divisor is 0.2, which halves the shadow. Points
    // below the ground are only lifted to it.
    const Vec3 moved = point - toLight * (std::max(0.0f, point.y - shadowHeight) / std::max(toLight.y, LOWEST_SUN));
    return {moved.x, shadowHeight, moved.z};
}

void Finish::Flash(Color color, float amount) {
    amount = Clamp01(amount);
    // The tint fades by the share that the added colour gains, so an amount of 1 leaves black plus
    // the flash colour. Opacity is kept.
    tint = tint * Color{1 - amount, 1 - amount, 1 - amount, 1};
    added = Lerp(added, Vec3(color.r, color.g, color.b), amount);
    glow = std::max(glow, amount);
}

Bytes ToBytes(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bytes Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    return ToBytes({color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha});
}

float DrawList::Tolerance(int detail) {
    // Level 3 allows 0.65 / 80, about 8 mm; level 4 allows 0.2 / 160, about 1.3 mm.
    return (detail < FIRST_CLOSE_UP ? PIXEL_TOLERANCE : CLOSE_UP_TOLERANCE) /
           std::ldexp(COARSEST_PIXELS_PER_METRE, detail);
}

void DrawList::AddModel(const Model& model, const Mat4& placement, const Pose& pose, const Finish& finish) {
    const float scale =
        std::sqrt(std::max({SquaredLength(placement[0]), SquaredLength(placement[1]), SquaredLength(placement[2])}));
    // Written as a negation so that a scale of NaN is turned away too.
    if (!(scale > 0) || finish.tint.a <= 0) return;
    const Bounds bounds = model.LocalBounds();
    const Vec3 center = placement * Vec4(bounds.Center(), 1);
    // The middle of something as long as a street says little about how near the rest of it is.
    const float mostDensity = 2.5f * std::max(view.pixels.x, view.pixels.y) / glm::length(bounds.Size());
    const float density = std::min(view.PixelsPerMetre(center) * scale, mostDensity);
    // A density of 30 gives log2(3) = 1.58, hence level 2.
    const int detail = std::clamp(RoundToInt(std::log2(density / COARSEST_PIXELS_PER_METRE)), 0, FINEST_DETAIL);
    figures.push_back({&model, detail, placement, pose, finish});
}

void DrawList::AddShadow(Handle owner, const Model& model, const Mat4& placement, const Bounds& bounds) {
    if (lighting.shadowStrength <= 0 || bounds.max.y <= lighting.shadowHeight) return;
    // The top corner travels furthest sideways, so the box joined with its moved copy covers the
    // whole shadow. A caster outside the view is thus kept while its shadow may be inside.
    const Vec3 reach = lighting.ShadowOf(bounds.max) - bounds.max;
    if (view.Sees(bounds.Joined({bounds.min + Flattened(reach), bounds.max + reach}))) {
        casters.push_back({owner, &model, placement});
    }
}

void DrawList::BeginSheet(SheetStyle style, Vec3 place) {
    const float distance = style.level == SheetStyle::Level::Ground ? 0 : glm::dot(place, view.forward);
    // NaN would break the ordering that sorting relies on.
    sheets.push_back({style, std::isfinite(distance) ? distance : 0, corners.size(), 0});
}

void DrawList::AddQuad(const std::array<Corner, 4>& quad) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) corners.push_back(quad[corner]);
    sheets.back().count += 6;
}

void DrawList::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Bytes color) {
    AddQuad({{{center - halfRight + halfUp, {0, 1}, color},
              {center + halfRight + halfUp, {1, 1}, color},
              {center + halfRight - halfUp, {1, 0}, color},
              {center - halfRight - halfUp, {0, 0}, color}}});
}

}  // namespace engine
