#pragma once

#include "platform/ui_pointer.h"
#include "screens/declarations.h"

namespace Vostrel {

/// Spins a model by drags, and lets it run out afterwards. Game time.
class RotatePad : public PointerReceiver {
public:
    void Describe(Fields& f) override;

    void PointerDown(const PointerEvent& event) override;
    void DragBegin(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void DragEnd(const PointerEvent& event) override;

    float Velocity = 0;  // pixels a second

private:
    void Enabled() override;
    void Frame() override;
    void Disabled() override { Velocity = 0; }
    static float CalulateVelocity(const PointerEvent& event);
    void Follow(const PointerEvent& event);
    void TurnBy(float pixels);

    Ref<Object> pivot;
    float anglularFactor = 1;  // pixels a degree
    bool draging = false;
};

}  // namespace Vostrel
