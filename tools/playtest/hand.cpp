#include "playtest/hand.h"

#include "engine/input/input_feed.h"
#include "kit/ui/ui_button.h"
#include "platform/camera.h"
#include "platform/scenes.h"
#include "platform/ui_controls.h"

namespace playtest {
namespace {

constexpr float DRAG_SPEED = 20;  // pixels a frame

bool HasLiveControl(const Object& object) {
    if (const auto button = object.Get<UIButton>()) return button->IsRunning() && button->IsEnabled;
    const auto control = object.Get<Control>();
    return control && control->IsRunning() && control->IsInteractable();
}

bool IsInteractable(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        if (const auto group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return true;
}

}  // namespace

std::optional<Vec2> Hand::PointOn(Ref<Object> object) {
    const Ref<Rect> rect = object && object->IsActiveInScene() ? object->Get<Rect>() : nullptr;
    if (!rect) return std::nullopt;
    const Area area = rect->ScreenArea();
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.2f), Vec2(0.8f), Vec2(0.05f, 0.95f)}) {
        const Vec2 point = area.min + area.Size() * share;
        if (!Area{{}, Viewport::Size()}.Contains(point)) continue;
        const Ref<Object> hit = Pointer::HitAt(point);
        const auto listener = hit ? hit->GetInParents<PointerListener>() : nullptr;
        if (listener && listener == object->Get<PointerListener>()) return point;
    }
    return std::nullopt;
}

bool Hand::CanPress(Ref<Object> object) {
    return object && HasLiveControl(*object) && IsInteractable(object) && PointOn(object);
}

std::vector<Ref<Object>> Hand::Pressables() {
    std::vector<Ref<Object>> found;
    for (const Ref<Canvas>& canvas : Scenes::FindAll<Canvas>()) {
        if (Canvas::Of(canvas->Owner()) != canvas) continue;
        canvas->Owner().Walk(Search::Active, [&found](Object& object) {
            if (CanPress(object)) found.emplace_back(object);
        });
    }
    return found;
}

bool Hand::Press(Ref<Object> object) {
    if (!CanPress(object)) return false;
    Tap(*PointOn(object));
    return true;
}

void Hand::Drag(Vec2 from, Vec2 to) {
    engine::InputFeed::Press(from);
    session.Step();
    const int steps = CeilToInt(glm::distance(from, to) / DRAG_SPEED);
    for (int step = 1; step <= steps; ++step) {
        engine::InputFeed::Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        session.Step();
    }
    engine::InputFeed::Release(to);
    session.Step();
}

void Hand::Stroke(Vec3 from, Vec3 to) {
    const Camera& camera = *Camera::Main();
    Drag(camera.WorldToScreen(from), camera.WorldToScreen(to));
}

}  // namespace playtest
