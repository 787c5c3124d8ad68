/*
 * Converts points between the world and screen pixels for canvases that lie flat on the screen and
 * for those that stand in the world. A flat canvas is centred on its owner's position and sized by
 * one scale for both axes; `ToScreen`, `FromScreen` and `WorldToClip` must agree on both, or
 * pointer hits drift from what is drawn. A canvas in the world goes through its own camera, or the
 * main one if it has none.
 */
#include <glm/matrix.hpp>

#include "engine/render/overlay.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_drawing.h"
#include "engine/ui/ui_system.h"
#include "platform/camera.h"
#include "platform/fields.h"

namespace platform {

namespace {

const Vec2 DESIGN_SIZE{1080, 1920};

Ref<Camera> ViewerOf(const Canvas& canvas) { return canvas.camera ? canvas.camera : Camera::Main(); }

}  // namespace

void Canvas::Describe(Fields& f) {
    f("inWorld", inWorld);
    f("sortOrder", sortOrder);
    f("camera", camera).Optional();
}

// The smaller ratio wins, so the whole design area fits and the other axis gains room: a 1080 x
// 2400 viewport gives 1 pixel per unit and a screen of 1080 x 2400 units.
float Canvas::PixelsPerUnit() {
    const Vec2 scales = Viewport::Size() / DESIGN_SIZE;
    return std::min(scales.x, scales.y);
}

Vec2 Canvas::ScreenSize() { return Viewport::Size() / PixelsPerUnit(); }

// Asks the ancestors first, so the outermost canvas wins over any nested one.
Ref<Canvas> Canvas::Of(const Object& object) {
    const Ref<Object> parent = object.Parent();
    const Ref<Canvas> outer = parent ? Of(*parent) : Ref<Canvas>();
    return outer ? outer : object.Get<Canvas>();
}

Vec2 Canvas::ToScreen(Vec3 worldPoint) const {
    if (!inWorld) return Vec2(worldPoint - Owner().Position()) * PixelsPerUnit() + Viewport::Size() / 2.0f;
    const Ref<Camera> viewer = ViewerOf(*this);
    return viewer ? Vec2(viewer->WorldToScreen(worldPoint)) : Vec2();
}

Vec3 Canvas::FromScreen(Vec2 screenPoint) const {
    const Vec3 origin = Owner().Position();
    if (!inWorld) return origin + Vec3((screenPoint - Viewport::Size() / 2.0f) / PixelsPerUnit(), 0);
    const Ref<Camera> viewer = ViewerOf(*this);
    if (!viewer) return origin;
    const Ray ray = viewer->ScreenRay(screenPoint);
    const Vec3 normal = Owner().Forward();
    // Zero when the ray runs parallel to the canvas and never meets it, which would divide by zero
    // below.
    const float approach = glm::dot(ray.direction, normal);
    return approach == 0 ? origin : ray.At(glm::dot(origin - ray.origin, normal) / approach);
}

Mat4 Canvas::WorldToClip() const {
    if (inWorld) return ViewerOf(*this) ? ViewerOf(*this)->WorldToClip() : Mat4(0);
    const Vec3 scale(2.0f / ScreenSize(), 0);
    return Placement(-Owner().Position() * scale, Quat(), scale);
}

void Canvas::Enabled() {
    engine::TheUi().canvases.Add(this);
    RunState<engine::PointerRouter>();
    RunState<engine::Overlay>() = {engine::DrawCanvases, engine::CanvasesHideWorld};

    const Ref<Rect> rect = Get<Rect>();
    if (!rect || inWorld || Of(Owner()).Pointer() != this) return;
    rect->SetAnchors({Vec2(0), Vec2(1)});
    rect->SetSize(ScreenSize());
}

void Canvas::Disabled() { engine::TheUi().canvases.Remove(this); }

void CanvasGroup::Describe(Fields& f) {
    f("alpha", alpha).AtLeast(0).AtMost(1);
    f("interactable", interactable);
    f("blocksPointer", blocksPointer);
}

}  // namespace platform
