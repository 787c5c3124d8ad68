#pragma once

#include "kit/core/singleton.h"

namespace TRAMELGameKit {

/// What the two swipe readers share: `Value` is how far the finger went sideways in this frame, scaled and smoothed.
class SwipeValue {
public:
    float Value = 0;

protected:
    explicit SwipeValue(float smoothSpeed) : smoothSpeed(smoothSpeed) {}

    void DescribeSwipe(Fields& f);
    void Follow(float movement);
    void Rest() { Value = targValue = 0; }

    float mobileSensitivity = 0.05f;
    float editorSensitivity = 0.01f;
    float sensitivity = 0;
    bool smoothing = false;
    float smoothSpeed;
    float targValue = 0;
};

/// Reads the first touch.
class Input_DeltaSwipeX : public Singleton<Input_DeltaSwipeX>, public SwipeValue {
public:
    Input_DeltaSwipeX() : SwipeValue(0.125f) {}
    void Describe(Fields& f) override { DescribeSwipe(f); }

private:
    void Started() override { sensitivity = mobileSensitivity; }
    void Frame() override;

    float sinceTouchChanged = 0;
};

/// Reads the mouse. It takes the slot of `Input_DeltaSwipeX`, so that the first of the two to be made stays.
class Input_DeltaSwipeX_old : public Singleton<Input_DeltaSwipeX>, public SwipeValue {
public:
    Input_DeltaSwipeX_old() : SwipeValue(0) {}
    void Describe(Fields& f) override { DescribeSwipe(f); }

private:
    void Started() override { sensitivity = mobileSensitivity; }
    void Frame() override;

    Vec2 lastPos;
};

/// A stick that appears where the finger lands: `Value` runs from -1 to 1.
class Input_HorizontalStick : public Singleton<Input_HorizontalStick> {
public:
    void Describe(Fields& f) override;

    float Value = 0;

private:
    void Frame() override;

    float stickSize = 3000;  // pixels times dots per inch
    Vec2 startPos;
};

}  // namespace TRAMELGameKit
