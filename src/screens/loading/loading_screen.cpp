/*
 * Shows an overlay with a progress bar for a set time, and animates the dots of a caption.
 * TryLoadScreen starts the fade-in, the bar and a timer together; the timer leads to Finish, which
 * runs the caller's action, fades the overlay out and then raises OnLoadingScreenComplete.
 */
#include "screens/loading/loading_screen.h"

#include "platform/fields.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace Vostrel {
namespace {

constexpr float FADE_SECONDS = 0.5f;

}  // namespace

void LoadingScreen::Describe(Fields& f) {
    f("screen", screen);
    f("canvasGroup", canvasGroup);
    f("slider", slider);
}

void LoadingScreen::Created() {
    if (instance) {
        Destroy(Owner());
    } else {
        instance = this;
        Scenes::KeepAcrossLoads(Owner());
    }
}

void LoadingScreen::TryLoadScreen(float duration, Action onComplete) {
    if (IsInLoadingScreen) return;
    // A fade-out still running from the previous load would otherwise switch the screen off under
    // the new one.
    closeTween.Kill();
    Tweens::Fade(canvasGroup, 1, FADE_SECONDS);
    slider->SetValue(0);
    Tweens::Float(slider, 0, 1, duration, [bar = slider](float value) { bar->SetValue(value); });
    lastCompleteAction = std::move(onComplete);
    loadScreenCoroutine = After(duration, [this] { Finish(); });
    screen->SetActive(true);
}

void LoadingScreen::ForceStopLoadScreen() {
    if (!IsInLoadingScreen) return;
    loadScreenCoroutine.Stop();
    Finish();
}

void LoadingScreen::Finish() {
    // The action is taken out of the member before it runs, so it cannot run twice. It runs before
    // the fade-out begins.
    if (const Action action = std::exchange(lastCompleteAction, {})) action();
    closeTween = Tweens::Fade(canvasGroup, 0, FADE_SECONDS).OnComplete([self = Ref<LoadingScreen>(this)] {
        self->screen->SetActive(false);
        self->OnLoadingScreenComplete();
    });
}

void LoadingText::Describe(Fields& f) { f("stepSpeed", stepSpeed).Above(0); }

void LoadingText::Frame() {
    constexpr int MOST_DOTS = 3;
    constexpr float LONGEST_ROUND = 5;
    timer += Time::Delta();
    // With a step of 0.3, a timer of 0.5 gives ceil(1.67) - 1 = 1 dot, and 1.3 gives 4, one too
    // many, so the round restarts. The max covers a timer of 0, which would give -1.
    const int dots = std::max(0, CeilToInt(timer / stepSpeed) - 1);
    if (dots <= MOST_DOTS) {
        Get<Label>()->text = "加载中" + std::string(dots, '.');
    } else if (timer <= LONGEST_ROUND) {
        timer = 0;
    }
}

}  // namespace Vostrel
