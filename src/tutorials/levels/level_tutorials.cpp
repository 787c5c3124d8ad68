/*
 * Builds the drawing lessons of two levels as lists of steps. A level start that fits calls Begin,
 * which reports the lesson and starts it in slow motion. Draw steps watch the number of allied
 * units and hide their screen once there are enough, which brings back normal speed; breathers
 * then let the game run for a while before slowing it again. Level 1 adds steps of its own and two
 * entry points for triggers, one of which replaces the remaining lesson with a single urgent step.
 */
#include "tutorials/levels/level_tutorials.h"

#include "battle/units/unit.h"
#include "kit/save/save_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "platform/physics.h"
#include "platform/publisher.h"
#include "platform/run_state.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/energy_slider.h"
#include "screens/hud/ui_unit_shop_reforged.h"
#include "tutorials/levels/force_retry_tutorial.h"
#include "tutorials/steps/tutorial_screen.h"

namespace Vostrel {

namespace {

constexpr float SLOW_MOTION = 0.25f;
constexpr float SPEED_CHANGE_SECONDS = 1, QUICK_SPEED_CHANGE_SECONDS = 0.5f, IDLE_STOP_SECONDS = 3;
constexpr int TRUCK_GIFT = 160;  // energy

int AllyCount(UnitType type) { return static_cast<int>(Unit::GetUnitsOfType(type, UnitOwner::Ally).size()); }

}  // namespace

void LevelTutorial::Describe(Fields& f) {
    TutorialBase::Describe(f);
    f("selectBarrierStep", selectBarrierStep);
    f("drawBarrierStep", drawBarrierStep);
    f("waitScreen", waitScreen);
    f("selectMeleeStep", selectMeleeStep);
    f("drawMeleeStep", drawMeleeStep);
}

void LevelTutorial::Started() {
    TutorialBase::Started();
    EndWithEveryAttempt();
}

void LevelTutorial::Begin(std::string_view analyticsName) {
    Service<Publisher>().TutorialStep(analyticsName);
    StartTutorial();
}

void LevelTutorial::OnTutorialStart() { Tramel(SLOW_MOTION, SPEED_CHANGE_SECONDS); }

// Counts the units that stand now, not those drawn during the step. With 6 to draw, 5 standing
// barriers and a stroke of 2 more give 7, which is enough; barriers lost in the meantime have to
// be drawn again.
bool LevelTutorial::DrawBarrier() const { return AllyCount(UnitType::Barrier) >= barriersToDraw; }

bool LevelTutorial::DrawMelee() const { return AllyCount(UnitType::Melee) >= meleeToDraw; }

void LevelTutorial::GiveMaxEnergy() {
    // The difference may be negative: with a maximum of 100 and 120 in hand, it adds -20.
    GiveCurrency(UIManager::Instance()->energySlider->MaxEnergy() - LevelManager::CurrentEnergy());
}

void LevelTutorial::GiveCurrency(int amount) { GameManager::Instance()->AddEnergy(amount); }

// HideAllScreens works from this list, so a step added to a lesson needs its screen here too, or
// that screen could stay up when the lesson is cut short.
std::vector<Ref<TutorialScreen>> LevelTutorial::StepScreens() const {
    return {selectBarrierStep, drawBarrierStep, waitScreen, selectMeleeStep, drawMeleeStep};
}

void LevelTutorial::HideAllScreens() {
    for (const Ref<TutorialScreen>& screen : StepScreens()) screen->HideTutorial();
}

void LevelTutorial::CloseScreens() {
    HideAllScreens();
    // Only Tutorial_Level1 registers this screen, so it can be null in the other lesson.
    if (loosingStep) loosingStep->HideTutorial();
}

void LevelTutorial::AddSharedSteps(Action afterSelectingMelee) {
    AddStep(selectBarrierStep);
    AddDrawStep(drawBarrierStep, &LevelTutorial::DrawBarrier);
    AddBreather(waitScreen, 2.25f);
    // The energy is filled up as the step begins, however much the barriers took.
    AddStep(selectMeleeStep, 0, GiveMaxEnergy, std::move(afterSelectingMelee));
    AddDrawStep(drawMeleeStep, &LevelTutorial::DrawMelee);
}

void LevelTutorial::AddDrawStep(Ref<TutorialScreen> screen, bool (LevelTutorial::*isDrawn)() const, Action onUpdate) {
    // The screen hosts the wait, which so ends however the screen closes.
    const auto watch = [=, this] {
        screen->StartRoutine(DrawCondition(std::bind_front(isDrawn, this), [screen] { screen->HideTutorial(); }));
    };
    AddStep(
        screen, 0, watch, [this] { ResetTramel(SPEED_CHANGE_SECONDS); }, std::move(onUpdate));
}

void LevelTutorial::AddBreather(Ref<TutorialScreen> screen, float seconds) {
    // Sets no speed at its start. Normal speed comes from the end of the draw step before it, so a
    // breather belongs straight after one.
    AddStep(screen, seconds, {}, [this] { Tramel(SLOW_MOTION, QUICK_SPEED_CHANGE_SECONDS); });
}

// The parameters are taken by value because the coroutine keeps them across frames, long after the
// call that made them has returned. A condition that already holds completes without waiting for a
// frame.
Routine LevelTutorial::DrawCondition(std::function<bool()> condition, Action onComplete) {
    while (!condition()) co_await NextFrame();
    onComplete();
}

void Tutorial_Level1::Describe(Fields& f) {
    LevelTutorial::Describe(f);
    f("waitScreen2", waitScreen2);
    f("selectRangeStep", selectRangeStep);
    f("drawRangeStep", drawRangeStep);
    f("waitScreen3", waitScreen3);
    f("energyStep", energyStep);
    f("loosingStep", loosingStep);
    f("triggerAFK", triggerAFK);
    f("barriersToDraw", barriersToDraw).AtLeast(0);
}

void Tutorial_Level1::Expose(Methods& m) {
    m("PlayerIsAFK", this, &Tutorial_Level1::PlayerIsAFK);
    m("PlayerIsLoosing", this, &Tutorial_Level1::PlayerIsLoosing);
}

void Tutorial_Level1::OnLevelStart() {
    if (SavedLevel() == 1) Begin("Tutorial_1");
}

void Tutorial_Level1::InitializeTutorialSteps() {
    const auto normalSpeed = [this] { ResetTramel(SPEED_CHANGE_SECONDS); };
    // Once the riot police are selected, the crowd can cross this trigger without stopping the
    // game.
    AddSharedSteps([this] { triggerAFK->SetOn(false); });
    AddBreather(waitScreen2, 3.5f);
    AddStep(selectRangeStep, 0, [] { GiveCurrency(TRUCK_GIFT); });
    // Polls no unit count, unlike the shared draw steps, and so sets the normal speed through its
    // own end action.
    AddStep(drawRangeStep, 0, {}, normalSpeed);
    AddStep(waitScreen3, 3);
    AddStep(energyStep, 5, {}, normalSpeed);
}

std::vector<Ref<TutorialScreen>> Tutorial_Level1::StepScreens() const {
    std::vector<Ref<TutorialScreen>> screens = LevelTutorial::StepScreens();
    screens.insert(screens.end(), {waitScreen2, selectRangeStep, drawRangeStep, waitScreen3, energyStep});
    return screens;
}

void Tutorial_Level1::PlayerIsAFK() {
    // Without a lesson to finish, nothing would start the game again.
    if (IsTutorialRunning) Tramel(0, IDLE_STOP_SECONDS);
}

// Takes over whether or not the lesson is still running. What is under way is stopped and hidden
// before the new step is added, so that the two do not compete for the screen and the game speed.
void Tutorial_Level1::PlayerIsLoosing() {
    if (SavedLevel() != 1 || !LevelManager::Instance()->IsLevelStarted) return;
    startDelay.Stop();
    ForceStop();
    if (std::exchange(IsTutorialRunning, false)) {
        // The interrupted lesson may not have reached its own melee step, so the unit that the new
        // step asks for is selected here.
        UIManager::Instance()->UnitShopUI()->SelectUnit(UnitType::Melee);
        HideAllScreens();
    }
    GiveMaxEnergy();  // before the freeze, since energy ends a speed-up by setting the normal speed
    Freeze();
    // The old steps would otherwise still stand ahead of the new one.
    tutorialStep.clear();
    AddDrawStep(loosingStep, &LevelTutorial::DrawMelee, Freeze);
    StartRunner();
}

void Tutorial_Level4::Describe(Fields& f) {
    LevelTutorial::Describe(f);
    f("forceRetry", forceRetry);
}

void Tutorial_Level4::OnLevelStart() {
    // HaveRetry is false again after the game is restarted, so a later attempt at level 4 then
    // brings no lesson.
    if (SavedLevel() == 4 && forceRetry->HaveRetry) Begin("Tutorial_4");
}

}  // namespace Vostrel
