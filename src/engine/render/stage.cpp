/*
 * Keeps the lists of what can be drawn and answers questions about them. Renderers, lights and
 * skies add themselves to the run's Stage when enabled and take themselves off when disabled, and
 * the lighting and the sky material are read from the latest entry. Renderers with a visibility
 * listener are also put in a watch, which compares their visibility with the last known state at
 * each step and reports the changes.
 */
#include "engine/render/stage.h"

#include <map>

#include "engine/render/draw_list.h"
#include "engine/system.h"
#include "platform/camera.h"
#include "platform/fields.h"

namespace engine {
namespace {

/// Tells the listeners on a renderer's object when it comes into view and leaves it.
class VisibilityWatch : public System {
public:
    VisibilityWatch() : System(Phase::Visibility) {}

    // Starts as not visible, so a renderer that is in view from the beginning still gets its
    // BecameVisible at the next step.
    void Watch(Renderer& renderer) { wasVisible[renderer] = false; }

    // Does nothing for a renderer that was not watched. One that was last reported visible is told
    // that it left, so the two calls stay paired.
    void Forget(Renderer& renderer) {
        const auto entry = wasVisible.extract(renderer);
        if (entry && entry.mapped()) Tell(renderer, false);
    }

    void Step() override {
        // Goes through a copy, because a listener may enable or disable renderers and so change
        // the map. An entry removed in the meantime is skipped before its renderer is used.
        for (const auto& [renderer, before] : std::map(wasVisible)) {
            if (!wasVisible.contains(renderer) || renderer->IsVisible() == before) continue;
            // Recorded before the listeners hear of it: if one of them disables the renderer,
            // Forget then finds the right state and reports the matching end.
            wasVisible[renderer] = !before;
            Tell(*renderer, !before);
        }
    }

private:
    static void Tell(Renderer& renderer, bool visible) {
        for (const Ref<VisibilityListener>& listener : renderer.Owner().GetAll<VisibilityListener>()) {
            Guard(renderer.Owner(), [&] { visible ? listener->BecameVisible() : listener->BecameInvisible(); });
        }
    }

    std::map<Ref<Renderer>, bool> wasVisible;
};

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

Lighting Lighting::OfScene() {
    const Light* sun = RunState<Stage>().lights.Latest();
    if (!sun) return {};
    // The shade follows the light halfway: where `lit` is 0.6 it is multiplied by 0.8, and where
    // it is 0 by 0.5, so a dim sun darkens the shade without turning it black.
    const Vec3 lit = Channels(sun->color) * sun->intensity;
    return {-sun->Owner().Forward(), lit, Channels(sun->shade) * Lerp(Vec3(1), lit, 0.5f), sun->shadowStrength,
            sun->shadowHeight};
}

}  // namespace engine

namespace platform {

using engine::Stage;

// The upright box around a turned one. Each axis adds its absolute share to the reach, so a box
// with half-size 1, turned 45 degrees about y, reaches 0.71 + 0.71 = 1.41 in x and z.
Bounds Bounds::Placed(const Mat4& placement) const {
    const Vec3 center = placement * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    const Vec3 reach =
        glm::abs(placement[0]) * half.x + glm::abs(placement[1]) * half.y + glm::abs(placement[2]) * half.z;
    return {center - reach, center + reach};
}

bool Renderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    // The camera must be tested before its layers, and the bounds are worked out only when the
    // cheaper tests have passed.
    return IsRunning() && camera && camera->layers.Contains(Owner().layer) &&
           engine::View::Of(*camera).Sees(WorldBounds());
}

void Renderer::Enabled() {
    RunState<Stage>().renderers.Add(this);
    // The listener is looked for at this moment, so one added later is noticed when the renderer
    // is next enabled.
    if (Get<VisibilityListener>()) RunState<engine::VisibilityWatch>().Watch(*this);
}

void Renderer::Disabled() {
    RunState<Stage>().renderers.Remove(this);
    RunState<engine::VisibilityWatch>().Forget(*this);
}

void Light::Describe(Fields& f) {
    f("color", color);
    f("intensity", intensity).AtLeast(0);
    f("shade", shade);
    f("shadowStrength", shadowStrength).AtLeast(0).AtMost(1);
    f("shadowHeight", shadowHeight);
}

void Light::Enabled() { RunState<Stage>().lights.Add(this); }
void Light::Disabled() { RunState<Stage>().lights.Remove(this); }

void Sky::Describe(Fields& f) { f("material", material); }

Ref<Material> Sky::CurrentMaterial() {
    const Sky* sky = RunState<Stage>().skies.Latest();
    return sky ? sky->material : nullptr;
}

// Creation steps later in the file already ask for the sky.
void Sky::Created() {
    // The Enabled step comes after the Created steps of everything that was activated together,
    // which would be too late for those that need the sky.
    if (IsOn()) Enabled();
}

void Sky::Enabled() {
    // Created may have added this sky already, so it is taken off first to keep a single entry.
    Disabled();
    RunState<Stage>().skies.Add(this);
}

void Sky::Disabled() { RunState<Stage>().skies.Remove(this); }

}  // namespace platform
