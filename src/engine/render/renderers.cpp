/*
 * Turns the state of visual components into models, shadows and quads in a DrawList. A Draw
 * typically tests its world bounds against the list's view, opens a sheet with a style, and then
 * adds quads to it; models go in directly, with a finish merged from their own properties and
 * their material. Trails reuse the line drawing and only maintain its points, once after each
 * frame.
 */
#include "engine/render/draw_list.h"
#include "engine/render/model_data.h"
#include "platform/fields.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace platform {
namespace {

using engine::DrawList;
using engine::Premultiplied;
using engine::Stamp;
using Level = engine::SheetStyle::Level;

// Raises the blob above its owner's position, so that it does not lie in the same plane as a floor
// at that height.
constexpr float SHADOW_LIFT = 0.035f;
constexpr Color SHADOW_COLOR{0.08f, 0.09f, 0.28f};
constexpr float POSE_REACH = 0.4f;  // how far a clip may take a model beyond its bounds, as a share of its size

// Takes the largest scale on any axis, so the box holds the object however it is turned; the
// absolute value keeps a mirrored scale from shrinking it. A radius of 0.5 at scale (1, -3, 2)
// becomes 1.5, a box 3 wide.
Bounds Around(const Object& object, float localRadius) {
    const Vec3 scale = glm::abs(object.WorldScale());
    const float radius = localRadius * std::max({scale.x, scale.y, scale.z});
    return {object.Position() - radius, object.Position() + radius};
}

// Each value comes from the component's own properties, else from the material, else from the
// fallback. Without a material both sources are the same tables, so the second lookup simply ends
// at the fallback.
engine::Finish FinishOf(const Properties& own, const Material* material) {
    const Properties& shared = material ? *material : own;
    const auto number = [&](std::string_view name, float fallback) {
        return own.GetFloat(name, shared.GetFloat(name, fallback));
    };
    const auto color = [&](std::string_view name) { return own.GetColor(name, shared.GetColor(name)); };

    engine::Finish finish{color("_BaseColor")};
    finish.glow = material && material->shading != Shading::Toon ? 1 : 0;
    // Asks Has rather than testing the texture for null, so an own entry that holds null hides the
    // material's texture.
    finish.texture = (own.Has("_MainTex") ? own : shared).GetTexture("_MainTex").Pointer();
    if (finish.texture) finish.tiling = number("_Tiling", 1);
    finish.Flash(color("_DamageColor"), number("_DamageColorAmount", 0));
    finish.Flash(Color(), number("_Opacity", 0));
    return finish;
}

}  // namespace

void ModelRenderer::Describe(Fields& f) {
    f("model", model);
    f("material", material).Optional();
    properties.Describe(f);
}

Bounds ModelRenderer::WorldBounds() const {
    return (model ? model->LocalBounds() : Bounds()).Placed(Owner().WorldMatrix());
}

void ModelRenderer::Draw(DrawList& list) const {
    if (!model) return;
    const Bounds bounds = WorldBounds();
    // The margin is a share of the box's diagonal, and only for a playing clip: a 3 by 4 by 0 box
    // has a diagonal of 5 and grows by 2 on every side.
    const float reach = pose.current.clip ? glm::length(bounds.Size()) * POSE_REACH : 0;
    // Comes before the view test, because a model out of sight can still cast a shadow into view.
    if (model->Data().castsShadow) list.AddShadow(GetHandle(), *model, Owner().WorldMatrix(), bounds);
    if (!list.view.Sees({bounds.min - reach, bounds.max + reach})) return;
    list.AddModel(*model, Owner().WorldMatrix(), pose, FinishOf(properties, material.Pointer()));
}

void SpriteRenderer::Describe(Fields& f) {
    f("sprite", sprite).Optional();
    f("color", color);
    f("size", size);
    f("facing", facing);
    f("onTop", onTop);
}

// Half the diagonal reaches the corners whichever way the sprite faces: 3 by 4 gives 2.5.
Bounds SpriteRenderer::WorldBounds() const { return Around(Owner(), glm::length(size) / 2); }

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite || color.a <= 0 || !list.view.Sees(WorldBounds())) return;
    const Mat4& placement = Owner().WorldMatrix();
    // The matrix columns are the owner's axes with their scale, and column 3 is its position. A
    // sprite facing up lies flat by using the z axis as its up.
    Vec3 right = placement[0];
    Vec3 up = placement[facing == Facing::Up ? 2 : 1];
    if (facing == Facing::Camera) {
        // Takes only the direction from the view; the length of the owner's axis keeps its scale.
        right = list.view.right * glm::length(right);
        up = list.view.up * glm::length(up);
    }
    const Level level = onTop ? Level::Top : facing == Facing::Up ? Level::Ground : Level::Air;
    list.BeginSheet({.sprite = sprite.Pointer(), .level = level}, placement[3]);
    list.AddQuad(placement[3], right * size.x * 0.5f, up * size.y * 0.5f, Premultiplied(color));
}

void BlobShadow::Describe(Fields& f) {
    f("size", size);
    f("strength", strength).AtLeast(0).AtMost(1);
}

Bounds BlobShadow::WorldBounds() const { return Around(Owner(), glm::length(size) / 2); }

void BlobShadow::Draw(DrawList& list) const {
    if (!list.view.Sees(WorldBounds())) return;
    const Vec3 scale = Owner().WorldScale();
    const Vec3 heading = Normalized(Flattened(Owner().Forward()));
    // An owner that looks straight up or down has no heading on the ground, and a zero vector
    // would collapse the quad.
    const Vec3 ahead = heading == Vec3(0) ? FORWARD : heading;
    list.BeginSheet({.stamp = Stamp::Shadow, .level = Level::Ground}, {});
    list.AddQuad(Owner().Position() + UP * SHADOW_LIFT, glm::cross(UP, ahead) * (size.x * scale.x / 2),
                 ahead * (size.y * scale.z / 2), Premultiplied(SHADOW_COLOR.WithAlpha(strength)));
}

void LineRenderer::Describe(Fields& f) {
    f("points", points);
    f("width", width).AtLeast(0);
    f("widthMultiplier", widthMultiplier).AtLeast(0);
    f("color", color);
    f("endWidth", endWidth);
    f("endColor", endColor);
}

Bounds LineRenderer::WorldBounds() const {
    // Starts at a point of the line, so the box is not stretched to the world origin. The points
    // are world positions; the owner's transform is not applied to them.
    const Vec3 first = points.empty() ? Owner().Position() : points.front();
    const float reach = std::max(width, endWidth.value_or(0)) * widthMultiplier;
    Bounds bounds{first, first};
    for (const Vec3& point : points) bounds = bounds.Joined({point - reach, point + reach});
    return bounds;
}

void LineRenderer::Draw(DrawList& list) const {
    if (points.size() < 2 || !list.view.Sees(WorldBounds())) return;
    const std::size_t last = points.size() - 1;
    // Gives the two border points at point i. The direction runs from the previous to the next
    // point, so neighbouring quads get the same border and meet without a gap. With three points,
    // width 1 and endWidth 0, the widths are 1, 0.5 and 0.
    const auto edges = [&](std::size_t i) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 along = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        const Vec3 side = Normalized(glm::cross(along, list.view.forward)) *
                          (Lerp(width, endWidth.value_or(width), t) * widthMultiplier / 2);
        const engine::Bytes paint = Premultiplied(Lerp(color, endColor.value_or(color), t));
        return std::array<DrawList::Corner, 2>{{{points[i] - side, {}, paint}, {points[i] + side, {}, paint}}};
    };
    list.BeginSheet({}, points.front());
    for (std::size_t i = 0; i < last; ++i) {
        const auto from = edges(i), to = edges(i + 1);
        // Goes around the quad; swapping the last two corners would cross its sides.
        list.AddQuad({from[0], from[1], to[1], to[0]});
    }
}

void TrailRenderer::Describe(Fields& f) {
    // Set before the base call, so the trail's tail width is already zero when that field is
    // described.
    endWidth = 0;
    LineRenderer::Describe(f);
    f("seconds", seconds).Above(0);
    f("emitting", emitting);
}

void TrailRenderer::Clear() {
    points.clear();
    times.clear();
}

void TrailRenderer::Enabled() {
    LineRenderer::Enabled();
    // Old points would otherwise be joined to wherever the owner is now.
    Clear();
}

void TrailRenderer::AfterFrame() {
    while (!times.empty() && Time::Now() - times.back() > seconds) times.pop_back();
    // Both lists run from newest to oldest and must stay equally long, so the points lose the same
    // tail as the times.
    points.resize(times.size());
    // A resting owner adds nothing, while its old points go on expiring.
    if (!emitting || (!points.empty() && points.front() == Owner().Position())) return;
    points.insert(points.begin(), Owner().Position());
    times.insert(times.begin(), Time::Now());
}

void Light2D::Describe(Fields& f) {
    f("color", color);
    f("intensity", intensity).AtLeast(0);
    f("radius", radius).AtLeast(0);
}

Bounds Light2D::WorldBounds() const { return Around(Owner(), radius); }

void Light2D::Draw(DrawList& list) const {
    // Half the box's width is the radius with the scale applied: radius 2 at scale 3 gives 6.
    const float reach = WorldBounds().Size().x / 2;
    list.BeginSheet({.stamp = Stamp::Glow, .level = Level::Top}, Owner().Position());
    list.AddQuad(Owner().Position(), list.view.right * reach, list.view.up * reach,
                 Premultiplied(color.WithAlpha(color.a * intensity), true));
}

}  // namespace platform
