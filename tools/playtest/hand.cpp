/*
 * Turns gestures into input for the game and finds what a finger can reach. Press and Tap end in
 * Drag, which steps the session after each input, so the press, the moves and the release fall in
 * separate frames.
 */
#include "playtest/hand.h"

#include <algorithm>

#include "engine/input/input_feed.h"
#include "engine/ui/reach.h"
#include "kit/ui/ui_button.h"
#include "platform/camera.h"
#include "platform/ui_controls.h"
#include "platform/ui_pointer.h"

namespace playtest {
namespace {

constexpr float DRAG_SPEED = 20;  // pixels a frame

bool HasLiveControl(const Object& object) {
    // On an object with a UIButton that button alone decides; a Control beside it is not asked.
    if (const auto button = object.Get<UIButton>()) return button->IsRunning() && button->IsEnabled;
    const auto control = object.Get<Control>();
    return control && control->IsRunning() && control->IsInteractable();
}

}  // namespace

std::optional<Vec2> Hand::PointOn(Ref<Object> object) { return object ? engine::TapPointOf(*object) : std::nullopt; }

bool Hand::CanPress(Ref<Object> object) { return object && HasLiveControl(*object) && PointOn(object); }

std::vector<Ref<Object>> Hand::Pressables() {
    std::vector<Ref<Object>> found = engine::ReachableListeners();
    std::erase_if(found, [](Ref<Object> object) { return !HasLiveControl(*object); });
    std::ranges::reverse(found);
    return found;
}

Ref<Object> Hand::LandsOn(Vec2 point) { return Pointer::HitAt(point); }

bool Hand::Press(Ref<Object> object) {
    if (!CanPress(object)) return false;
    Tap(*PointOn(object));
    return true;
}

void Hand::Drag(Vec2 from, Vec2 to) {
    engine::InputFeed::Press(from);
    session.Step();
    // A drag of 50 pixels takes 3 moves and 5 frames in all. A tap has no distance, so the loop
    // and its division are skipped and only press and release remain.
    const int steps = CeilToInt(glm::distance(from, to) / DRAG_SPEED);
    for (int step = 1; step <= steps; ++step) {
        engine::InputFeed::Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        session.Step();
    }
    engine::InputFeed::Release(to);
    session.Step();
}

void Hand::Stroke(Vec3 from, Vec3 to) {
    // Both ends are projected before the finger goes down, so a camera that moves during the
    // stroke does not bend it.
    const Camera& camera = *Camera::Main();
    Drag(camera.WorldToScreen(from), camera.WorldToScreen(to));
}

}  // namespace playtest
