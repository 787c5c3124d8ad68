#pragma once

#include "platform/tween.h"
#include "screens/declarations.h"

namespace Vostrel {

/// The overlay that covers the start of the game, across scene loads.
/// The first one created is `Instance()`; a later one removes itself.
class LoadingScreen : public Component {
public:
    static Ref<LoadingScreen> Instance() { return instance; }

    void Describe(Fields& f) override;

    /// Fades in, fills the bar over `duration` seconds of game time, calls `onComplete` if given, and fades out.
    void TryLoadScreen(float duration, Action onComplete = {});
    void ForceStopLoadScreen();

    /// Raised once the overlay has faded out.
    Event<> OnLoadingScreenComplete;
    bool IsInLoadingScreen = false;

private:
    void Created() override;
    void Finish();

    static inline Ref<LoadingScreen> instance;

    Ref<Object> screen;
    Ref<CanvasGroup> canvasGroup;
    Ref<Slider> slider;

    Action lastCompleteAction;
    RoutineHandle loadScreenCoroutine;
    Tween closeTween;
};

/// Animates the dots of the loading caption on its object.
class LoadingText : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Frame() override;

    float stepSpeed = 0.3f;  // seconds a dot
    float timer = 0;
};

}  // namespace Vostrel
