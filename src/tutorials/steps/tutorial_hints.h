#pragma once

#include "kit/namespaces.h"

namespace platform {
class Rect;
}

/// The parts of an overlay that lie on what is taught, whatever the shape of the screen.
namespace Vostrel {

/// Keeps its rectangle on a control.
class ControlHint : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Enabled() override { AfterFrame(); }
    void AfterFrame() override;

    Ref<Rect> control;
};

/// Keeps its rectangle on a line across the street, and shows that line being drawn over and over, in real time.
class StrokeHint : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Enabled() override;
    void AfterFrame() override;

    float ahead = 0;  // metres from the finish line
    float width = 0;  // metres
    Ref<Rect> trail;  // stretches from the left end to where the stroke has got
    float seconds = 0;
};

}  // namespace Vostrel
