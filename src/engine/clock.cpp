/*
 * Keeps game time and real time, and serves them through `platform::Time`. After `Advance`,
 * `TakeFixedStep` is to be called until it returns false; that last call also switches `Delta`
 * back from the fixed step to the frame's.
 */
#include "engine/clock.h"

#include <algorithm>

#include "platform/run_state.h"
#include "platform/time.h"

namespace engine {

void Clock::Advance(double realSeconds) {
    constexpr double LONGEST_FRAME = 1.0 / 3;
    // After a stall of 2 seconds both clocks move on by a third of a second; the rest is dropped.
    realDelta = static_cast<float>(std::clamp(realSeconds, 0.0, LONGEST_FRAME));
    delta = holds > 0 ? 0 : realDelta * scale;
    realNow += realDelta;
    now += delta;
    ++frame;
}

bool Clock::TakeFixedStep() {
    inFixedStep = fixedNow + platform::Time::FIXED_STEP <= now + TOLERANCE;
    if (inFixedStep) fixedNow += platform::Time::FIXED_STEP;
    return inFixedStep;
}

Clock& TheClock() { return platform::RunState<Clock>(); }

}  // namespace engine

namespace platform::Time {

using engine::TheClock;

float Now() { return static_cast<float>(TheClock().now); }
float RealNow() { return static_cast<float>(TheClock().realNow); }
float Delta() { return TheClock().inFixedStep ? FIXED_STEP : TheClock().delta; }
float RealDelta() { return TheClock().realDelta; }
float SinceSceneLoad() { return static_cast<float>(TheClock().now - TheClock().sceneStart); }
int FrameCount() { return TheClock().frame; }
float Scale() { return TheClock().scale; }
void SetScale(float scale) { TheClock().scale = scale > 0 ? std::min(scale, 100.f) : 0; }
// Holds are counted, so time resumes only when each has been released.
void Hold() { ++TheClock().holds; }
void Release() { TheClock().holds = std::max(TheClock().holds - 1, 0); }
bool IsHeld() { return TheClock().holds > 0; }

}  // namespace platform::Time
