/*
 * Paints the world, the UI's insets and model portraits through one shared target, `smooth`, and
 * copies the finished pixels to where they are kept. `DrawFrame` paints the main camera's list and
 * those stacked on it, copies them to `frame`, and lets the overlay draw on top. Insets and
 * portraits take a corner of `smooth` and wipe what was there, so the world must be copied out
 * before the overlay runs, and a list's pictures must be ready before its own painting begins.
 * `Paint` holds the order of layers common to them all.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/model_data.h"
#include "engine/render/overlay.h"
#include "engine/render/stage.h"
#include "engine/system.h"
#include "engine/ui/paint_order.h"
#include "platform/animation.h"
#include "platform/camera.h"

namespace engine {
namespace {

using Level = SheetStyle::Level;

constexpr int SAMPLES = 4;
constexpr int WARM_UP_PIXELS = 10;
constexpr Color NO_CAMERA{0.14f, 0.16f, 0.3f};
constexpr float POSE_MARGIN = 0.3f;  // of a model's size, for what its clips add
constexpr float PORTRAIT_MARGIN = 1.04f;

/// Whole pixels, as OpenGL takes them.
struct Box {
    GLint x = 0, y = 0, width = 0, height = 0;

    static Box Of(Area area) {
        return {ToInt(area.min.x), ToInt(area.min.y), ToInt(area.Size().x), ToInt(area.Size().y)};
    }
    // OpenGL gives a corner and a size, an `Area` holds two corners: 10, 20, 100, 50 becomes (10,
    // 20) to (110, 70).
    static Area Current(GLenum which) {
        std::array<GLint, 4> box{};
        glGetIntegerv(which, box.data());
        return {Vec2(box[0], box[1]), Vec2(box[0] + box[2], box[1] + box[3])};
    }
};

DrawList ListOf(const Camera& camera) {
    DrawList list(View::Of(camera), Lighting::OfScene());
    for (const Renderer* renderer : RunState<Stage>().renderers.Members()) {
        // Things on the UI layer are left out even if the camera's layers contain it.
        // `DrawInCanvas` has no such filter.
        const Layer layer = renderer->Owner().layer;
        if (layer != Layer::UI && camera.layers.Contains(layer)) renderer->Draw(list);
    }
    return list;
}

// The main camera's list is always the first, which `DrawWorld` counts on; the stacked ones follow
// in the order they are painted.
std::vector<DrawList> ListsOfStack(const Camera& main) {
    std::vector<DrawList> lists;
    lists.push_back(ListOf(main));
    for (const Ref<Camera>& stacked : main.stack) {
        if (stacked && stacked->IsRunning()) lists.push_back(ListOf(*stacked));
    }
    return lists;
}

/// A sprite may be a portrait, and painting one for the first time takes the target that the list needs.
void PreparePictures(const DrawList& list) {
    for (const DrawList::Sheet& sheet : list.sheets) {
        if (sheet.style.sprite) BindPicture(*sheet.style.sprite);
    }
    for (const DrawList::Figure& figure : list.figures) {
        if (figure.finish.texture) BindPicture(*figure.finish.texture);
    }
}

// Both rectangles have the same size, as a copy out of a target with several samples requires, and
// depth can only be copied with GL_NEAREST. The scissor would cut the copy, so it has to be off.
// Both framebuffer bindings are left changed.
void Copy(GLuint from, GLuint to, Box box, GLbitfield what = GL_COLOR_BUFFER_BIT) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, box.width, box.height, 0, 0, box.width, box.height, what, GL_NEAREST);
}

/// From the front, so that the faces of what the UI shows are bright.
Lighting StudioLighting() { return {.toLight = glm::normalize(Vec3(-0.42f, 0.62f, -0.66f)), .shadowStrength = 0}; }

std::vector<const Renderer*> RenderersUnder(const Object& root) {
    std::vector<const Renderer*> found;
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
        // Bounds without size mean there is nothing to show, as with a particle effect that has no
        // particles at the moment.
        if (renderer->IsRunning() && renderer->WorldBounds().Size() != Vec3(0)) found.push_back(renderer.Pointer());
    }
    return found;
}

// Needs at least one renderer. The margin goes on every side: bounds of 3 by 4 by 0 have a
// diagonal of 5 and grow by 1.5 each way.
Bounds RoomFor(const std::vector<const Renderer*>& renderers) {
    Bounds bounds = renderers.front()->WorldBounds();
    for (const Renderer* renderer : renderers) bounds = bounds.Joined(renderer->WorldBounds());
    const float margin = glm::length(bounds.Size()) * POSE_MARGIN;
    return {bounds.min - margin, bounds.max + margin};
}

Ref<Model> MakeCube() {
    const Ref<Model> cube = Assets::Create<Model>();
    cube->Data().parts.emplace_back("cube", Part{Shape()});
    cube->Loaded();
    return cube;
}

}  // namespace

Painter::Painter() {
    // `WarmUp` paints into `smooth` and `inset`, so they must exist first.
    Reserve(Viewport::Size());
    WarmUp();
}

void Painter::Reserve(Vec2 pixels) {
    // The targets only grow here: 800 by 600 asked for 1000 by 400 becomes 1000 by 600. Replacing
    // them loses their contents.
    if (smooth) pixels = glm::max(pixels, Vec2(smooth->Width(), smooth->Height()));
    const Box box = Box::Of({{}, pixels});
    if (smooth && smooth->Width() == box.width && smooth->Height() == box.height) return;
    smooth.emplace(box.width, box.height, gl::Target::Depth::WithStencil, SAMPLES);
    inset.emplace(box.width, box.height);
}

const gl::Target& Painter::DrawFrame() {
    const Box box = Box::Of({{}, Viewport::Size()});
    if (!frame || frame->Width() != box.width || frame->Height() != box.height) {
        // Without this, `Reserve` would keep the larger of the old and new sizes after the window
        // shrinks.
        if (frame) smooth.reset();
        frame.emplace(box.width, box.height);
        Reserve(Viewport::Size());
    }
    glDisable(GL_SCISSOR_TEST);
    // Before anything is drawn, so that followers are shown where they belong in this frame.
    for (PartFollower* follower : RunState<Stage>().followers.Members()) follower->Follow();
    if (!RunState<Overlay>().hidesWorld()) {
        DrawWorld();
        // This cannot wait until after the overlay, which may paint insets or portraits over
        // `smooth`.
        Copy(smooth->Id(), frame->Id(), box);
    }

    frame->Bind();
    gl::UseFlatState();
    if (const auto& draw = RunState<Overlay>().draw) Guard({}, draw);
    // The overlay may have left its scissor on.
    glDisable(GL_SCISSOR_TEST);
    return *frame;
}

void Painter::DrawWorld() {
    const Ref<Camera> camera = Camera::Main();
    std::vector<DrawList> lists = camera ? ListsOfStack(*camera) : std::vector<DrawList>();
    // For every list before the first is painted, because a portrait made halfway would wipe the
    // world out of `smooth`.
    for (const DrawList& list : lists) PreparePictures(list);
    BeginCorner(Viewport::Size(), camera ? camera->background.WithAlpha(1) : NO_CAMERA);
    if (!camera) return;
    // The ray goes through the middle of the view's top edge. If even that points downwards, the
    // camera looks at the ground and the sky is not painted.
    const bool seesSky = camera->ViewportRay({0.5f, 1}).direction.y >= 0;
    Paint(lists.front(), seesSky ? Sky::CurrentMaterial().Pointer() : nullptr);
    // After the main view and before the stacked cameras, which clear the depth.
    if (camera->keepsDepth) KeepDepth();
    for (DrawList& list : std::span(lists).subspan(1)) {
        if (list.figures.empty() && list.sheets.empty()) continue;
        // The colours stay, so a stacked camera paints over what is there, whatever its distance.
        // A clean stencil lets its shadows fall where earlier ones did.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        Paint(list);
    }
}

void Painter::BeginCorner(Vec2 pixels, Color background) {
    Reserve(pixels);
    const Box box = Box::Of({{}, pixels});
    smooth->Bind();
    glViewport(0, 0, box.width, box.height);
    glScissor(0, 0, box.width, box.height);
    // Clearing ignores the viewport and obeys the scissor, so this confines it to the corner.
    if (box.width < smooth->Width() || box.height < smooth->Height()) glEnable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Opaque models go first and write the depth that hides whatever lies behind them. The sky and the
// see-through layers then test against it without writing, so they do not hide one another, and
// `Level::Top` ignores depth altogether. `DrawOpaque` also sorts the figures for
// `DrawTranslucent`.
void Painter::Paint(DrawList& list, const Material* sky) {
    gl::UseFlatState();
    glEnable(GL_DEPTH_TEST);
    // Clearing leaves a depth of 1, and this lets something at exactly that depth still pass.
    glDepthFunc(GL_LEQUAL);
    models.DrawOpaque(list);

    glDepthMask(GL_FALSE);
    if (sky) PaintSky(*sky);
    if (!list.casters.empty()) PaintShadows(shadows.Triangles(list), list.view);
    sheets.Draw(list, Level::Ground);
    models.DrawTranslucent(list);
    sheets.Draw(list, Level::Air);
    // Depth writes must be on again before the next glClear, which would otherwise leave the old
    // depth in place.
    glDepthMask(GL_TRUE);

    glDisable(GL_DEPTH_TEST);
    sheets.Draw(list, Level::Top);
}

// The first triangle to reach a pixel sets its stencil to 1, and later ones are turned away, so
// overlapping shadows darken it once. It needs a stencil cleared since the last list.
void Painter::PaintShadows(const std::vector<DrawList::Corner>& triangles, const View& view) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    sheets.DrawSolid(triangles, view.worldToClip);
    glDisable(GL_STENCIL_TEST);
}

void Painter::PaintSky(const Material& sky) {
    const Color bottom = sky.GetColor("_Color3", sky.GetColor("_BottomColor"));
    const Color top = sky.GetColor("_Color1", sky.GetColor("_TopColor"));
    sheets.DrawSolid(Backdrop(ToBytes(bottom.WithAlpha(1)), ToBytes(top.WithAlpha(1)), 1), Mat4(1));
}

// Copies the depth of `smooth`, several samples a pixel, into a plain texture. The framebuffer
// exists just to make the texture a target for the copy; the texture stays, and is remade when the
// size changes.
void Painter::KeepDepth() {
    const gl::Detour detour;
    const Box box{0, 0, smooth->Width(), smooth->Height()};
    if (!depth || depth->Width() != box.width || depth->Height() != box.height) {
        depth.emplace(box.width, box.height, nullptr, gl::Texture::Format::Depth);
    }
    const gl::Name holder(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, holder.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth->Id(), 0);
    Copy(smooth->Id(), holder.Id(), box, GL_DEPTH_BUFFER_BIT);
}

void Painter::PaintInset(DrawList& list, const gl::Target& into) {
    const gl::Detour detour;
    // Must precede `BeginCorner`: a picture may itself be a portrait, which comes through here and
    // uses the same corner.
    PreparePictures(list);
    BeginCorner(list.view.pixels, {0, 0, 0, 0});
    Paint(list);
    Copy(smooth->Id(), into.Id(), Box::Of({{}, list.view.pixels}));
}

void Painter::DrawInCanvas(const Object& root, Area shown, float alpha) {
    const std::vector<const Renderer*> renderers = RenderersUnder(root);
    if (renderers.empty() || alpha <= 0) return;
    const Bounds room = RoomFor(renderers);
    const Area whole = Box::Current(GL_VIEWPORT);
    // Pixels for one unit of the world: 4 units shown across a viewport of 800 pixels give 200.
    const Vec2 scale = whole.Size() / shown.Size();
    const auto toPixels = [&](Vec2 point) { return whole.min + (point - shown.min) * scale; };
    const auto toWorld = [&](Vec2 pixel) { return shown.min + (pixel - whole.min) / scale; };

    // Rounded outwards to whole pixels, then cut to what can be seen, so nothing is painted in
    // vain.
    Area pixels = Overlap(whole, {glm::floor(toPixels(room.min)), glm::ceil(toPixels(room.max))});
    if (glIsEnabled(GL_SCISSOR_TEST)) pixels = Overlap(pixels, Box::Current(GL_SCISSOR_BOX));
    // Phrased as a negation so that sizes that are not numbers also end here.
    if (!(pixels.Size().x >= 1 && pixels.Size().y >= 1)) return;
    // Worked back from the rounded pixels, not taken from `room`, so that the inset lands on the
    // canvas pixel for pixel.
    const Bounds seen{{toWorld(pixels.min), room.min.z}, {toWorld(pixels.max), room.max.z}};
    DrawList list(View::Straight(seen, pixels.Size()), StudioLighting());
    for (const Renderer* renderer : renderers) renderer->Draw(list);
    PaintInset(list, *inset);

    const Box box = Box::Of(pixels), restored = Box::Of(whole);
    glViewport(box.x, box.y, box.width, box.height);
    // Just the painted corner of `inset` is shown: 200 pixels of a target 800 wide is a quarter of
    // its width.
    sheets.Cover(inset->Colors(), {{}, pixels.Size() / Vec2(inset->Width(), inset->Height())}, alpha);
    glViewport(restored.x, restored.y, restored.width, restored.height);
}

const gl::Texture& Painter::Portrait(const Model& model, int pixels, Vec3 turn) {
    // A second request with equal values gets the kept picture without painting, even if the model
    // has changed since. The map never moves its entries, so references handed out earlier stay
    // good as portraits are added.
    const auto [entry, isNew] = portraits.try_emplace({&model, pixels, turn.x, turn.y, turn.z}, pixels, pixels);
    if (!isNew) return entry->second.Colors();
    // The turn about the upright axis is applied first, then the tilt, so the tilt is always
    // towards the viewer.
    const Mat4 placement = Placement({}, Euler(-turn.x, 0, turn.z) * Euler(0, turn.y, 0), Vec3(1));
    const Bounds bounds = model.Data().BoundsWhenPlaced(placement);
    // The longer side decides, to fit a square: a model 2 wide and 3 high gets 1.56 each way. In
    // depth it gets its full size and 1 more on either side, so neither end is cut off.
    const Vec3 half{Vec2(std::max(bounds.Size().x, bounds.Size().y) / 2 * PORTRAIT_MARGIN), bounds.Size().z + 1};
    DrawList list(View::Straight({bounds.Center() - half, bounds.Center() + half}, Vec2(pixels)), StudioLighting());
    list.AddModel(model, placement);
    PaintInset(list, entry->second);
    return entry->second.Colors();
}

/// A software driver compiles code for each combination of state when it is first drawn with, which takes several
/// frames' time. This draws with every one, so that none is first met in the middle of a level.
void Painter::WarmUp() {
    const Ref<Model> cube = MakeCube();
    DrawList list(View::Straight({Vec3(-1), Vec3(1)}, Vec2(WARM_UP_PIXELS)), {});
    list.AddModel(*cube, Mat4(1));
    list.AddModel(*cube, Mat4(1), {}, {Color().WithAlpha(0.5f)});
    // Without a caster, `Paint` would skip the shadows and their stencil state.
    list.casters.push_back({{}, cube.Pointer(), Mat4(1)});
    for (const Level level : {Level::Air, Level::Top}) {
        for (const Stamp stamp : {Stamp::Disc, Stamp::Solid}) {
            list.BeginSheet({.stamp = stamp, .level = level}, {});
            list.AddQuad({}, RIGHT, UP, {});
        }
    }
    PaintInset(list, *inset);

    const gl::Detour detour;
    // Somewhere to draw `Cover` where nobody sees it.
    const gl::Target scrap(WARM_UP_PIXELS, WARM_UP_PIXELS);
    scrap.Bind();
    sheets.Cover(inset->Colors(), {}, 1);
}

void DrawRenderersInCanvas(const Object& root, Area shown, float alpha) {
    RunState<Painter>().DrawInCanvas(root, shown, alpha);
}

const gl::Texture& ModelPortrait(const Model& model, int pixels, Vec3 turn) {
    return RunState<Painter>().Portrait(model, pixels, turn);
}

}  // namespace engine
