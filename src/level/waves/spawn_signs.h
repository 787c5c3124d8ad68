#pragma once

#include <functional>

#include "kit/namespaces.h"
#include "kit/timers/waits.h"
#include "platform/tween.h"

namespace platform {
class Image;
}

namespace Vostrel::Spawner {

/// Places at the edge of the screen.
enum class SpawnSignAnchor { Top, Bot, Right, Left, RightBot, LeftBot, RightTop, LeftTop };

/// Says at which edge of the screen a spawn point's cohorts are announced.
class SpawnSign : public Component {
public:
    void Describe(Fields& f) override;
    void Display(float duration);

    SpawnSignAnchor targetAnchor = SpawnSignAnchor::Top;
};

/// The sign at one edge.
class SpawnSignUI : public Component {
public:
    void Describe(Fields& f) override;
    void Display();
    void Hide();

private:
    Tween ScaleTo(float scale);

    Ref<Object> self;
    Tween fade;
};

/// Shows one sign at a time. A second manager destroys its object.
class SpawnSignManager : public Component, public Waits<SpawnSignManager> {
public:
    SpawnSignManager() : Waits(WaitClock::Game) {}

    static Ref<SpawnSignManager> Instance() { return instance; }

    void Describe(Fields& f) override;

    /// For that many seconds of game time.
    void Display(SpawnSignAnchor anchor, float duration);
    void Hide(SpawnSignAnchor anchor);
    void HideAll();
    Ref<SpawnSignUI> GetFromEnumerator(SpawnSignAnchor anchor) const;
    /// Calls `hide` with `type` after `duration` seconds of game time.
    RoutineHandle WaitFor(float duration, std::function<void(SpawnSignAnchor)> hide, SpawnSignAnchor type);

private:
    void Created() override;
    void Started() override;

    static inline Ref<SpawnSignManager> instance;

    Ref<SpawnSignUI> bot, top, right, left, rightBot, leftBot, rightTop, leftTop;
    Ref<SpawnSignUI> currentEnableSign;
    RoutineHandle autoHide;
};

}  // namespace Vostrel::Spawner

namespace Vostrel {

/// Blinks a sign's exclamation mark between two colours.
class SpawnSignFlickering : public Component {
public:
    void Describe(Fields& f) override;

private:
    void AfterFrame() override;

    Ref<Image> orangeExclam;
    float blinkDeltaTime = 0.2f;
    Color color, color2;
    bool isOrange = false;
};

}  // namespace Vostrel
