#include "playtest/clock_watch.h"

#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui_canvas.h"
#include "platform/ui_motion.h"
#include "playtest/hand.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "screens/hud/screen_hud.h"
#include "screens/results/screen_level_completed.h"
#include "screens/results/screen_level_failed.h"
#include "tutorials/steps/tutorial_screen.h"

namespace playtest {
namespace {

/// In a level the middle of the screen shows the middle of the street, a few metres ahead of the finish line, where
/// the player draws.
Vec2 StreetMiddle() { return Viewport::Size() / 2.f; }

/// It, or a panel that it is in, plays its outro: it shows only what is behind it.
bool IsOnItsWayOut(const Object& object) {
    const Ref<PanelAnimator> animator = object.Get<PanelAnimator>();
    if (animator && animator->IsClosing()) return true;
    return object.Parent() && IsOnItsWayOut(*object.Parent());
}

/// The part of the interface that holds the object: the one just inside the outermost canvas, or a card over the
/// screen that has a canvas of its own.
Ref<Object> PanelOf(Ref<Object> object) {
    Ref<Object> panel = object, top = object;
    for (; top->Parent(); top = top->Parent()) {
        if (top->Parent()->Get<Canvas>()) panel = top;
    }
    return top->Get<Canvas>() ? top : panel;
}

/// Play, on the home screen and at the start of the endless mode; between its waves, a bonus card, a level-up (which
/// starts the wave once it is paid) and Skip.
bool StartsALevel(const Object& button) {
    const std::string path = "/" + button.Path();
    const auto within = [&path](std::string_view part) { return path.find(part) != std::string::npos; };
    if (path.ends_with("/Home/Bottom/Beat/Play") || path.ends_with("/EndlessMenu/Bottom/Beat/Play")) return true;
    return within("/MidWave/") && (path.ends_with("/Bottom/Skip") || path.ends_with("/Card") || within("/LevelUps/"));
}

bool Shows(Ref<Screen> screen) {
    return screen && screen->Owner().IsActiveInScene() && !IsOnItsWayOut(screen->Owner());
}

/// A result screen, or the home screen; in the endless mode, its start or the screen between two waves: the one that
/// shows, if any.
Ref<Screen> ScreenBetweenLevels() {
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui) return {};
    const GameScreens& screens = ui->Screens();
    const Ref<Screen> betweenLevels[] = {screens.levelCompletedScreen, screens.levelFailedScreen, screens.endlessFail,
                                         screens.upgradeScreen, screens.endlessMenu};
    for (const Ref<Screen>& screen : betweenLevels) {
        if (Shows(screen)) return screen;
    }
    return {};
}

bool IsLevelOver() { return !UIManager::Instance() || ScreenBetweenLevels(); }

}  // namespace

std::string WhatCoversTheStreet() {
    const Ref<Object> landed = Hand::LandsOn(StreetMiddle());
    if (!landed || IsOnItsWayOut(*landed) || landed->GetInParents<TutorialScreen>()) return {};
    const Ref<Canvas> canvas = landed->GetInParents<Canvas>();
    if (canvas && canvas->inWorld) return {};  // a label or bubble that stands in the street
    const Ref<UIManager> ui = UIManager::Instance();
    const Ref<Screen_HUD> hud = ui ? ui->Screens().hudScreen : nullptr;
    if (hud && landed->IsWithin(hud->Owner())) return {};
    return PanelOf(landed)->Path();
}

ClockWatch::ClockWatch(Session& session) { session.afterEachFrame.Add(this, &ClockWatch::Look); }

void ClockWatch::Look() {
    if (!coveredBy.empty() && Time::Delta() > 0 && !std::exchange(told, true)) {
        Log::Error("game time ran on behind {}, at level {}, time scale {}", coveredBy, SavedLevel(), Time::Scale());
    }
    FollowPresses();
    if (std::exchange(isStartHeard, false)) TakeStart();
    if (startedOn && startedOn->Owner().IsActiveInScene() && IsOnItsWayOut(startedOn->Owner())) underway = true;
    if (!Shows(startedOn)) startedOn = {};  // on its way into play, or put away without it
    underway = underway && !IsLevelOver();
    std::string now = underway ? WhatCoversTheStreet() : std::string();
    if (now != coveredBy) told = false;
    coveredBy = std::move(now);
}

void ClockWatch::FollowPresses() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        const Ref<Object> landed = Hand::LandsOn(touch.position);
        const Ref<UIButton> button = landed ? landed->GetInParents<UIButton>() : nullptr;
        if (button && StartsALevel(button->Owner())) button->OnClick.Add(this, &ClockWatch::HearStart);
    }
}

void ClockWatch::TakeStart() {
    startedOn = ScreenBetweenLevels();
    if (!startedOn) underway = true;
}

}  // namespace playtest
