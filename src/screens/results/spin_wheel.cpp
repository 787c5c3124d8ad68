/*
 * Turns the arrow by game time and reads a multiplier from how far it points up. Stopping leaves
 * the arrow where it is, so the multiplier can still be read afterwards.
 */
#include "screens/results/spin_wheel.h"

#include "kit/sound/sound_agent.h"
#include "platform/fields.h"
#include "platform/time.h"

namespace Vostrel {

void SpinWheel::Describe(Fields& f) {
    f("spinArrow", spinArrow);
    f("spinRotation", spinRotation);
    f("upLimit1", upLimit1);
    f("upLimit2", upLimit2);
    f("downLimit1", downLimit1);
    f("downLimit2", downLimit2);
    f("soundAgent", soundAgent);
}

void SpinWheel::StartWheel() {
    canRotate = true;
    soundAgent->Play(1);
}

void SpinWheel::StopWheel() {
    canRotate = false;
    soundAgent->Stop();
}

void SpinWheel::Frame() {
    if (canRotate) spinArrow->SetRotation(AngleAxis(spinRotation * Time::Delta(), FORWARD) * spinArrow->Rotation());
}

// The borders are tested from the bottom up, so their order matters. With the default limits,
// straight down (-1) gives 3, -0.5 gives 4, level (0) gives 2, 0.5 gives 3 and straight up (1)
// gives 5.
int SpinWheel::GetSpinCurrentMultiplier() const {
    const float upness = glm::dot(spinArrow->Up(), UP);
    if (upness <= downLimit1) return 3;
    if (upness <= downLimit2) return 4;
    if (upness <= upLimit2) return 2;
    if (upness <= upLimit1) return 3;
    return 5;
}

}  // namespace Vostrel
