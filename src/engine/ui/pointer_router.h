#pragma once

#include <map>

#include "engine/system.h"
#include "platform/input.h"
#include "platform/ui_pointer.h"

namespace engine {

/// Tells the UI's listeners what each finger does.
class PointerRouter : public System {
public:
    PointerRouter() : System(Phase::Pointer) {}
    void Step() override;

private:
    struct Finger {
        PointerEvent event;
        Ref<Object> hovered, pressed, draggable;
        bool dragging = false;
    };

    static void Track(Finger& finger, const Touch& touch);
    static void Hover(Finger& finger, Ref<Object> object);
    static void Press(Finger& finger, Ref<Object> hit);
    static void Move(Finger& finger);
    static void Release(Finger& finger);
    static void CancelPress(Finger& finger);
    void TurnWheel(float notches);

    std::map<int, Finger> fingers;
};

/// The object that would hear a press on `hit`. Empty when none would.
Ref<Object> ListenerFor(Ref<Object> hit);

}  // namespace engine
