#pragma once

#include "platform/component.h"

namespace platform {

/// Screen points are pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;  // since the last frame
    Vec2 pressPosition;
    float wheelTurn = 0;
};

/// For a component that answers the pointer. A press goes to the nearest object with running listeners, from the
/// graphic that it hits upward, and that object hears of its end wherever that is. A drag goes to the nearest that
/// takes drags; if that is another object, the press is cancelled.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void PointerDown(const PointerEvent&) {}
    virtual void PointerUp(const PointerEvent&) {}
    /// After `PointerUp`, when the pointer is still over the object.
    virtual void PointerClick(const PointerEvent&) {}
    /// In place of `PointerUp`: focus was lost, a drag took over, or the object was deactivated.
    virtual void PointerCancel(const PointerEvent&) {}
    virtual void PointerEnter(const PointerEvent&) {}
    virtual void PointerExit(const PointerEvent&) {}

    virtual bool TakesDrags() const { return false; }
    virtual void DragBegin(const PointerEvent&) {}
    virtual void Drag(const PointerEvent&) {}
    virtual void DragEnd(const PointerEvent&) {}

    virtual bool TakesWheel() const { return false; }
    virtual void Wheel(const PointerEvent&) {}
};

/// Raises an event for everything that the pointer does. A subclass that overrides a call passes it on to this class.
class PointerReceiver : public Component, public PointerListener {
public:
    void Describe(Fields& f) override;

    void PointerDown(const PointerEvent& event) override { onPointerDown(event); }
    void PointerUp(const PointerEvent& event) override { onPointerUp(event); }
    void PointerClick(const PointerEvent& event) override { onPointerClick(event); }
    void PointerEnter(const PointerEvent& event) override { onPointerEnter(event); }
    void PointerExit(const PointerEvent& event) override { onPointerExit(event); }
    bool TakesDrags() const override { return true; }
    void DragBegin(const PointerEvent& event) override { onDragBegin(event); }
    void Drag(const PointerEvent& event) override { onDrag(event); }
    void DragEnd(const PointerEvent& event) override { onDragEnd(event); }

    BindableEvent<PointerEvent> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;
    BindableEvent<PointerEvent> onDragBegin, onDrag, onDragEnd;
};

namespace Pointer {

/// The object of the frontmost graphic that stops the pointer at that pixel. Empty when there is none.
Ref<Object> HitAt(Vec2 screenPoint);
/// Whether the mouse, or the first touch, is over the UI.
bool IsOverUi();
/// False for a finger that is not down.
bool IsOverUi(int fingerId);

}  // namespace Pointer

}  // namespace platform
