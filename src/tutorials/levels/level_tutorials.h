#pragma once

#include <vector>

#include "battle/data/unit_type.h"
#include "tutorials/steps/tutorial_base.h"

namespace platform {
class Collider;
}

namespace Vostrel {

class ForceRetryTutorial;

/// The lessons that levels 1 and 4 share: in slow motion, draw barriers and then riot police.
class LevelTutorial : public TutorialBase {
public:
    void Describe(Fields& f) override;

    /// Whether enough of them stand.
    bool DrawBarrier() const;
    bool DrawMelee() const;
    /// Brings the energy to the bar's maximum, from above too.
    static void GiveMaxEnergy();
    static void GiveCurrency(int amount);
    void HideAllScreens();

protected:
    explicit LevelTutorial(int meleeToDraw) : meleeToDraw(meleeToDraw) {}

    void Started() override;
    void OnTutorialStart() override;
    void CloseScreens() override;
    virtual std::vector<Ref<TutorialScreen>> StepScreens() const;
    void Begin(std::string_view analyticsName);
    void AddSharedSteps(Action afterSelectingMelee);
    /// A step whose screen closes when `isDrawn` holds; the game then returns to its normal speed.
    void AddDrawStep(Ref<TutorialScreen> screen, bool (LevelTutorial::*isDrawn)() const, Action onUpdate = {});
    /// A breather at normal speed, after which the game slows down again.
    void AddBreather(Ref<TutorialScreen> screen, float seconds);

    int barriersToDraw = 6;
    Ref<TutorialScreen> loosingStep;

private:
    static Routine DrawCondition(std::function<bool()> condition, Action onComplete);

    Ref<TutorialScreen> selectBarrierStep, drawBarrierStep, waitScreen, selectMeleeStep, drawMeleeStep;
    int meleeToDraw;
};

/// Runs at every start of level 1, and goes on to the fire truck and the energy bar.
class Tutorial_Level1 : public LevelTutorial {
public:
    Tutorial_Level1() : LevelTutorial(5) {}
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    using LevelTutorial::GiveMaxEnergy;
    /// Adds that much energy, as `GiveCurrency` does.
    static void GiveMaxEnergy(int amount) { GiveCurrency(amount); }
    /// For a trigger that the crowd reaches when the player does nothing: the game comes to a stop.
    void PlayerIsAFK();
    /// For a trigger near the finish line: the game freezes until riot police are drawn.
    void PlayerIsLoosing();

private:
    void OnLevelStart() override;
    void InitializeTutorialSteps() override;
    std::vector<Ref<TutorialScreen>> StepScreens() const override;

    Ref<TutorialScreen> waitScreen2, selectRangeStep, drawRangeStep, waitScreen3, energyStep;
    Ref<Collider> triggerAFK;
};

/// Runs on the retries of level 4 that follow its forced loss.
class Tutorial_Level4 : public LevelTutorial {
public:
    Tutorial_Level4() : LevelTutorial(6) {}
    void Describe(Fields& f) override;

private:
    void OnLevelStart() override;
    void InitializeTutorialSteps() override { AddSharedSteps({}); }

    Ref<ForceRetryTutorial> forceRetry;
};

}  // namespace Vostrel
