#pragma once

#include "kit/namespaces.h"
#include "platform/time.h"

namespace Vostrel {

/// One step of a tutorial's script. It never ends by itself: as a rule its screen's dismissal calls `StopStep`.
class TutorialStep : public Tracked {
public:
    /// Each may be empty.
    TutorialStep(Action onStepStart, Action onStepUpdate, Action onStepStop)
        : onStepStart(std::move(onStepStart)),
          onStepUpdate(std::move(onStepUpdate)),
          onStepStop(std::move(onStepStop)) {}

    void Notify_StepStarted() {
        stepStartTime = Time::Now();
        hasStart = true;
        hasEnd = false;
        if (onStepStart) onStepStart();
    }
    void UpdateStep() const {
        if (onStepUpdate) onStepUpdate();
    }
    /// The runner notices at its next poll.
    void StopStep() { hasEnd = true; }
    void Notify_StepEnded() {
        hasStart = false;
        if (onStepStop) onStepStop();
    }
    void Reset() { hasStart = hasEnd = false; }

    bool IsStepStarted() const { return hasStart; }
    bool IsStepEnded() const { return hasEnd; }
    float StepCurrentDuration() const { return Time::Now() - stepStartTime; }
    float GetStepStartDelay() const { return tutorialStepDelay; }

private:
    Action onStepStart, onStepUpdate, onStepStop;
    float tutorialStepDelay = 0;
    float stepStartTime = 0;
    bool hasStart = false, hasEnd = false;
};

}  // namespace Vostrel
