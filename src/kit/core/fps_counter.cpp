/*
 * Shows the rate of a single frame, not an average, then waits `_hudRefreshRate` real seconds: a
 * frame of 0.02 s reads as about 50.
 */
#include "kit/core/fps_counter.h"

#include "platform/fields.h"
#include "platform/time.h"

namespace Vostrel {

void FPSCounter::Describe(Fields& f) {
    f("_fpsText", _fpsText);
    f("_hudRefreshRate", _hudRefreshRate).AtLeast(0);
}

void FPSCounter::Frame() {
    if (Time::RealNow() <= _timer) return;
    _fpsText->text = "FPS: " + std::to_string(ToInt(1 / Time::RealDelta()));
    _timer = Time::RealNow() + _hudRefreshRate;
}

}  // namespace Vostrel
