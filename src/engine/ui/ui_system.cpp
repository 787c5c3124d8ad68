/*
 * Brings rects, canvas cameras, labels and layouts up to date, in that order, once for each
 * `Step`. Labels fit their rects before the layouts are rebuilt, so the layouts work with the
 * fitted rects. `RectOf` serves components that cannot do without a `Rect`, and throws where there
 * is none.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <stdexcept>

#include "platform/camera.h"
#include "platform/types.h"

namespace engine {

namespace {

constexpr int DEEPEST_LAYOUT_NESTING = 6;
constexpr float CAMERA_DISTANCE = 100;

void AimCameraAt(const Canvas& canvas) {
    Camera& camera = *canvas.camera;
    camera.orthographic = true;
    // Half the height: a screen 1080 high needs 540.
    camera.orthographicSize = Canvas::ScreenSize().y / 2;
    // A canvas beneath its camera moves along with it, so moving the camera would never close the
    // distance.
    if (canvas.Owner().IsWithin(camera.Owner())) return;
    const Vec3 place = canvas.Owner().Position() - FORWARD * CAMERA_DISTANCE;
    if (camera.Owner().Position() != place) camera.Owner().SetPosition(place);
}

}  // namespace

void UiSystem::Step() {
    for (Rect* rect : rects.Members()) rect->Follow();
    for (const Canvas* canvas : canvases.Members()) {
        if (canvas->camera && !canvas->inWorld) AimCameraAt(*canvas);
    }
    for (Label* label : labels.Members()) {
        if (label->fit != Label::Fit::None) Guard(label->Owner(), [label] { label->FitRect(); });
    }
    bool changed = true;
    // One layout's result can change another's, so passes repeat until none reports a change, or
    // six have run.
    for (int pass = 0; changed && pass < DEEPEST_LAYOUT_NESTING; ++pass) {
        changed = false;
        const auto& members = layouts.Members();
        std::for_each(members.rbegin(), members.rend(),
                      [&](Layout* layout) { Guard(layout->Owner(), [&] { changed |= layout->Rebuild(); }); });
    }
}

Rect& RectOf(const Component& component) {
    const Ref<Rect> rect = component.Get<Rect>();
    if (!rect) throw std::runtime_error(TypeName(typeid(component)) + " needs a Rect on its object");
    return *rect;
}

}  // namespace engine
