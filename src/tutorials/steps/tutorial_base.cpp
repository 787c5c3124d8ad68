/*
 * Runs a lesson's steps in a coroutine and keeps the lesson's slow motion apart from pauses that a
 * popup or the shop puts on the clock. `StartTutorial` builds the script and, after a real-time
 * delay, `RunSteps` polls the current step until a dismissal has flagged it as ended. `pace` is
 * the time scale that the lesson wants: `SetPace` passes it to the clock while nothing holds the
 * game, and `Frame` gives it back after a hold. `ResetTuto` cuts the whole lesson short.
 */
#include "tutorials/steps/tutorial_base.h"

#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "screens/framework/ui_manager.h"
#include "tutorials/steps/tutorial_screen.h"

namespace Vostrel {

void TutorialBase::Describe(Fields& f) {
    f("tutorialStartDelay", tutorialStartDelay).AtLeast(0);
    f("blocker", blocker).Optional();
}

void TutorialBase::Started() {
    BlockRay(false);
    LevelManager::Instance()->OnLevelStart.Add(this, &TutorialBase::OnLevelStart);
}

void TutorialBase::Frame() {
    // At the normal pace there is nothing to give back, and the hold need not be looked for.
    if (pace == 1) {
        paceOwed = false;
        return;
    }
    // What held the game gave the clock back at the normal pace, or left it to whatever ends its pause.
    if (UIManager::IsGameHeld()) {
        paceOwed = true;
    } else if (paceOwed && Time::Scale() != 0) {
        paceOwed = false;
        // A clock back at 1 gets the lesson's pace again, say 0.3. Any other running scale was set
        // by someone else and stays.
        if (Time::Scale() == 1) Time::SetScale(pace);
    }
}

void TutorialBase::Disabled() {
    LevelManager::OnLevelRetry.RemoveAll(this);
    // The retry event is static, but the others need the instance, which may be gone by now.
    if (const auto level = LevelManager::Instance()) {
        level->OnLevelStart.RemoveAll(this);
        level->OnLevelComplete.RemoveAll(this);
        level->OnLevelFailed.RemoveAll(this);
    }
}

void TutorialBase::EndWithEveryAttempt() {
    LevelManager::Instance()->OnLevelComplete.Add(this, &TutorialBase::ResetTuto);
    LevelManager::Instance()->OnLevelFailed.Add(this, &TutorialBase::ResetTuto);
    LevelManager::OnLevelRetry.Add(this, &TutorialBase::ResetTuto);
}

void TutorialBase::ResetTuto() {
    // This also hears attempts without a lesson, whose time scale it must not touch. A tween can
    // outlast the last step, hence the third test.
    if (!IsTutorialRunning && !tuto.IsRunning() && !IsInTramel()) return;
    StopAllRoutines();
    // A live tween would write its pace over the 1 set below.
    TramelTween.Kill();
    CloseScreens();
    for (TutorialStep& step : tutorialStep) step.Reset();
    IsTutorialRunning = false;
    pace = 1;
    Time::SetScale(1);
}

void TutorialBase::BlockRay(bool blocked) {
    if (blocker) blocker->SetActive(blocked);
}

void TutorialBase::StartTutorial() {
    startDelay.Stop();
    // The runner must stop before the steps that it refers to are cleared.
    ForceStop();
    tutorialStep.clear();
    InitializeTutorialSteps();
    IsTutorialRunning = true;
    startDelay = AfterReal(tutorialStartDelay, [this] {
        StartRunner();
        OnTutorialStart();
    });
}

void TutorialBase::AddStep(Ref<TutorialScreen> screen, float autocompleteTime, Action onStart, Action onStop,
                           Action onUpdate) {
    const auto show = [=] {
        screen->ShowTutorial(autocompleteTime);
        if (onStart) onStart();
    };
    // The listener is bound to the step's address, which stays valid because a deque does not move
    // its elements when it grows at the end.
    screen->onTutorialDismissed.Add(&tutorialStep.emplace_back(show, std::move(onUpdate), std::move(onStop)),
                                    &TutorialStep::StopStep);
}

void TutorialBase::StartRunner() { tuto = StartRoutine(RunSteps()); }

Routine TutorialBase::RunSteps() {
    if (tutorialStep.empty()) co_return;
    for (std::size_t i = 0; i < tutorialStep.size(); ++i) {
        currStep = tutorialStep[i];
        currStep->Notify_StepStarted();
        while (!currStep->IsStepEnded()) {
            currStep->UpdateStep();
            co_await NextFrame();
        }
        currStep->Notify_StepEnded();
    }
    IsTutorialRunning = false;
}

void TutorialBase::Tramel(float endValue, float duration) {
    TramelTween.Kill();
    // During a hold the clock shows the hold's scale, so the tween starts from `pace` instead.
    const auto current = [this] { return UIManager::IsGameHeld() ? pace : Time::Scale(); };
    const auto set = [this](float value) { SetPace(value); };
    TramelTween = Tweens::To(this, current, set, endValue, duration).Unscaled();
}

void TutorialBase::SetPace(float value) {
    pace = value;
    if (!UIManager::IsGameHeld()) Time::SetScale(value);
}

}  // namespace Vostrel
