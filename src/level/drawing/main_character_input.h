#pragma once

#include "kit/namespaces.h"

namespace Vostrel {

/// Turns the first touch, or the mouse, into taps, holds and releases while a level runs. Positions are screen points.
class MainCharacterInput : public Component {
public:
    bool Pressed() const { return pressed; }
    void OnLevelStart() { pressed = false; }
    static bool IsPointerOverUIObject();
    /// The mouse is over a screen, a popup, or something of the world that answers a press, such as the supply crate,
    /// which takes it from the drawing.
    static bool IsTakenElsewhere();

    Event<Vec3> OnTap;
    Event<Vec3> OnHold;
    Event<> OnRelease;

private:
    void Started() override;
    void Frame() override;
    void ReadTouch();
    void ReadMouse();

    bool pressed = false;
    bool touchTaken = false;  // by something of the world, such as the supply crate, for as long as it lasts
    bool touchSupported = false;
};

}  // namespace Vostrel
