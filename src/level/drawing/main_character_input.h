#pragma once

#include "kit/namespaces.h"

namespace Vostrel {

/// Turns the first touch, or the mouse, into taps, holds and releases while a level runs. Positions are screen points.
class MainCharacterInput : public Component {
public:
    bool Pressed() const { return pressed; }
    void OnLevelStart() { pressed = false; }
    static bool IsPointerOverUIObject();

    Event<Vec3> OnTap;
    Event<Vec3> OnHold;
    Event<> OnRelease;

private:
    void Started() override;
    void Frame() override;
    void ReadTouch();
    void ReadMouse();

    bool pressed = false;
    bool touchSupported = false;
};

}  // namespace Vostrel
