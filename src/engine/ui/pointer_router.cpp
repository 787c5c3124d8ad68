/*
 * Turns touches, mouse hover and wheel into calls on the listeners of UI objects, and answers
 * which object lies under a point. `Step` passes each touch to `Track`, which updates the finger's
 * event, then its hover, then its press, drag or release. A hit from `Pointer::HitAt` is merely
 * the topmost object there; `NearestListening` climbs from it to one that listens. What a finger
 * hovers, has pressed and may drag stays in `fingers` between steps, and events go out through
 * `Tell`.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/ui/paint_order.h"
#include "platform/fields.h"
#include "platform/ui_motion.h"

namespace engine {

namespace {

constexpr float DRAG_THRESHOLD = 20;  // canvas units

using Call = void (PointerListener::*)(const PointerEvent&);
using Wish = bool (PointerListener::*)() const;

bool IsRunning(Ref<PointerListener> listener) { return listener && listener.As<Component>()->IsRunning(); }

// A lock holds for everything below it, so the search runs up to the root. A panel that is closing
// locks its contents just as a group that isn't interactable does.
bool IsLocked(const Object& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    const Ref<PanelAnimator> animator = object.Get<PanelAnimator>();
    if ((group && group->IsOn() && !group->interactable) || (animator && animator->IsClosing())) return true;
    return object.Parent() && IsLocked(*object.Parent());
}

/// From `object` upward, the first with a running listener that has the wish, if one is given.
Ref<Object> NearestListening(Ref<Object> object, Wish wish = nullptr) {
    for (; object; object = object->Parent()) {
        for (const Ref<PointerListener>& listener : object->GetAll<PointerListener>()) {
            // A locked object ends the search with nothing, so a press on it doesn't fall through
            // to a listener further up.
            if (IsRunning(listener) && (!wish || (*listener.*wish)())) return IsLocked(*object) ? nullptr : object;
        }
    }
    return {};
}

void Tell(Ref<Object> object, Call call, const PointerEvent& event) {
    if (!object) return;
    // Chosen beforehand: the first listener's answer often closes the screen that the others are on.
    std::vector<Ref<PointerListener>> listeners = object->GetAll<PointerListener>();
    // A cancel also reaches listeners that have stopped running since the press, so they can let
    // go of it.
    if (call != &PointerListener::PointerCancel) std::erase_if(listeners, std::not_fn(IsRunning));
    for (const Ref<PointerListener>& listener : listeners) {
        // An earlier listener's answer may have destroyed this one.
        if (listener) Guard(object, [&] { (*listener.*call)(event); });
    }
}

bool Covers(const Painted& item, Vec2 screenPoint) {
    const Vec3 scale = item.object->WorldScale();
    // The clip is in pixels, the area in the object's own space. An object flattened to nothing
    // has no way back to local coordinates.
    if (!item.clip.Contains(screenPoint) || scale.x == 0 || scale.y == 0) return false;
    const Area area = item.graphic->GetRect()->LocalArea();
    const Vec2 point = item.object->ToLocal(item.canvas->FromScreen(screenPoint));
    if (!area.Contains(point)) return false;
    const Ref<Spotlight> spotlight = item.object->Get<Spotlight>();
    // A point in the spotlight's hole passes through to what lies behind.
    return !spotlight || !spotlight->Hole().value_or(Area()).Contains(point);
}

}  // namespace

Ref<Object> ListenerFor(Ref<Object> hit) { return NearestListening(hit); }

void PointerRouter::Step() {
    const InputState& input = RunState<InputState>();
    if (input.mouseHovered && input.touches.empty()) {
        Finger& mouse = fingers[Input::MOUSE_FINGER];
        mouse.event = {Input::MOUSE_FINGER, input.mousePosition};
        Hover(mouse, ListenerFor(Pointer::HitAt(input.mousePosition)));
    }
    for (const Touch& touch : input.touches) {
        Track(fingers[touch.fingerId], touch);
        // The mouse keeps its entry because it goes on hovering between presses; any other finger
        // leaves what it hovers and is forgotten.
        if (HasEnded(touch) && touch.fingerId != Input::MOUSE_FINGER) {
            Hover(fingers[touch.fingerId], {});
            fingers.erase(touch.fingerId);
        }
    }
    if (input.wheelTurn != 0) TurnWheel(input.wheelTurn);
}

void PointerRouter::Track(Finger& finger, const Touch& touch) {
    finger.event = {touch.fingerId, touch.position, touch.delta, finger.event.pressPosition};
    // Ahead of the return for still fingers, so a press is also cancelled when its object vanishes
    // under a finger that doesn't move.
    if (finger.pressed && !finger.pressed->IsActiveInScene()) CancelPress(finger);
    if (touch.phase == TouchPhase::Stationary) return;
    const Ref<Object> hit = Pointer::HitAt(touch.position);
    // Comes before the phases: `Press` takes its target from `hovered`, and `Release` compares
    // against it for the click.
    Hover(finger, ListenerFor(hit));
    if (touch.phase == TouchPhase::Began) Press(finger, hit);
    if (touch.phase == TouchPhase::Moved) Move(finger);
    if (touch.phase == TouchPhase::Canceled) CancelPress(finger);
    if (HasEnded(touch)) Release(finger);
}

void PointerRouter::Hover(Finger& finger, Ref<Object> object) {
    if (object == finger.hovered) return;
    Tell(std::exchange(finger.hovered, object), &PointerListener::PointerExit, finger.event);
    Tell(object, &PointerListener::PointerEnter, finger.event);
}

void PointerRouter::Press(Finger& finger, Ref<Object> hit) {
    finger.event.pressPosition = finger.event.position;
    finger.pressed = finger.hovered;
    // Searched apart from `pressed`: with a button inside a scrolling list, the button may take
    // the press and the list the drag.
    finger.draggable = NearestListening(hit, &PointerListener::TakesDrags);
    Tell(finger.pressed, &PointerListener::PointerDown, finger.event);
}

void PointerRouter::Move(Finger& finger) {
    if (!finger.draggable) return;
    if (!finger.dragging) {
        const float pixels = glm::distance(finger.event.position, finger.event.pressPosition);
        // At 1.5 pixels per unit, a drag begins after 30 pixels.
        if (pixels < DRAG_THRESHOLD * Canvas::PixelsPerUnit()) return;
        // When another object takes the drag, the pressed one loses its press and hears neither up
        // nor click.
        if (finger.pressed != finger.draggable) CancelPress(finger);
        finger.dragging = true;
        Tell(finger.draggable, &PointerListener::DragBegin, finger.event);
    }
    Tell(finger.draggable, &PointerListener::Drag, finger.event);
}

void PointerRouter::Release(Finger& finger) {
    // An object locked since the press hears a cancel instead of up and click.
    if (finger.pressed && IsLocked(*finger.pressed)) CancelPress(finger);
    const Ref<Object> pressed = std::exchange(finger.pressed, {});
    const Ref<Object> dragged = std::exchange(finger.draggable, {});
    Tell(pressed, &PointerListener::PointerUp, finger.event);
    // A drag ends without a click, even back over the object where it began.
    if (std::exchange(finger.dragging, false)) {
        Tell(dragged, &PointerListener::DragEnd, finger.event);
    } else if (pressed == finger.hovered) {
        Tell(pressed, &PointerListener::PointerClick, finger.event);
    }
}

// Leaves `draggable` and `dragging` alone, so a drag carries on after its press is cancelled and
// `Release` still ends it.
void PointerRouter::CancelPress(Finger& finger) {
    Tell(std::exchange(finger.pressed, {}), &PointerListener::PointerCancel, finger.event);
}

void PointerRouter::TurnWheel(float notches) {
    const PointerEvent event{.fingerId = Input::MOUSE_FINGER, .position = Input::MousePosition(), .wheelTurn = notches};
    Tell(NearestListening(Pointer::HitAt(event.position), &PointerListener::TakesWheel), &PointerListener::Wheel,
         event);
}

}  // namespace engine

namespace platform {

void PointerReceiver::Describe(Fields& f) {
    f("onPointerDown", onPointerDown);
    f("onPointerUp", onPointerUp);
    f("onPointerClick", onPointerClick);
    f("onPointerEnter", onPointerEnter);
    f("onPointerExit", onPointerExit);
    f("onDragBegin", onDragBegin);
    f("onDrag", onDrag);
    f("onDragEnd", onDragEnd);
}

Ref<Object> Pointer::HitAt(Vec2 screenPoint) {
    const std::vector<engine::Painted> items = engine::InPaintOrder(engine::Purpose::Pointing);
    // The list runs from back to front, so searching from its end finds the topmost. Each call
    // lists the canvases anew.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (engine::Covers(*item, screenPoint)) return item->object;
    }
    return {};
}

bool Pointer::IsOverUi() { return static_cast<bool>(HitAt(Input::MousePosition())); }

bool Pointer::IsOverUi(int fingerId) {
    const auto touch = std::ranges::find(Input::Touches(), fingerId, &Touch::fingerId);
    return touch != Input::Touches().end() && HitAt(touch->position);
}

}  // namespace platform
