#pragma once

#include "screens/declarations.h"

namespace Vostrel {

class SoundAgent;

/// An arrow that turns over sectors worth x2 to x5, which are the same left and right.
class SpinWheel : public Component {
public:
    void Describe(Fields& f) override;

    void StartWheel();
    void StopWheel();
    int GetSpinCurrentMultiplier() const;

private:
    void Frame() override;

    Ref<Object> spinArrow;
    float spinRotation = 15;  // degrees per second of game time
    // The borders of the sectors, as cosines of the arrow's angle from straight up.
    float upLimit1 = 0.9f, upLimit2 = 0.385f, downLimit1 = -0.9f, downLimit2 = -0.4f;
    Ref<SoundAgent> soundAgent;
    bool canRotate = true;
};

}  // namespace Vostrel
