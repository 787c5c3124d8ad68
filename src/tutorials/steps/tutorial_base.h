#pragma once

#include <deque>

#include "platform/tween.h"
#include "tutorials/steps/tutorial_step.h"

namespace Vostrel {

class TutorialScreen;

/// Runs a script of steps, one after the other. Its waits and its slow motion are in real time, so it goes on while the
/// game is frozen.
class TutorialBase : public Component {
public:
    void Describe(Fields& f) override;

    /// Builds a fresh script, and runs it after the start delay.
    void StartTutorial();
    /// Stops the runner where it stands.
    void ForceStop() { tuto.Stop(); }
    /// Ends whatever is left of the lesson, and its slow motion or freeze.
    void ResetTuto();
    void BlockRay(bool blocked);

    /// Takes the lesson's pace to `endValue`, in place of any earlier request. A popup or the shop that pauses the game
    /// holds it still meanwhile, and the pace comes back when the clock does.
    void Tramel(float endValue, float duration);
    void ResetTramel(float duration) { Tramel(1, duration); }
    bool IsInTramel() const { return TramelTween.IsActive(); }

    bool IsTutorialStarted() const { return hasStart; }
    bool IsTutorialEnded() const { return hasEnd; }

    bool IsTutorialRunning = false;  // from `StartTutorial` to the end of the last step

protected:
    void Started() override;
    void Frame() override;
    void Disabled() override;
    virtual void OnLevelStart() = 0;
    virtual void InitializeTutorialSteps() = 0;
    /// The first step has just started.
    virtual void OnTutorialStart() = 0;
    /// Has `ResetTuto` run however an attempt ends.
    void EndWithEveryAttempt();
    virtual void CloseScreens() {}

    /// A step that shows the screen, does `onStart`, and ends when the screen is dismissed.
    void AddStep(Ref<TutorialScreen> screen, float autocompleteTime = 0, Action onStart = {}, Action onStop = {},
                 Action onUpdate = {});
    /// As a step's update, it holds the game still against whatever else ends a pause of its own meanwhile.
    static void Freeze() { Time::SetScale(0); }
    void StartRunner();

    std::deque<TutorialStep> tutorialStep;
    Ref<TutorialStep> currStep;
    RoutineHandle startDelay, tuto;
    Tween TramelTween;

private:
    Routine RunSteps();
    void SetPace(float value);

    float tutorialStartDelay = 0;
    Ref<Object> blocker;
    bool hasStart = false, hasEnd = false;
    float pace = 1;         // the time scale that the slow motion asks for
    bool paceOwed = false;  // a popup or the shop held the game, and the clock has not run since
};

}  // namespace Vostrel
