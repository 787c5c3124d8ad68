#pragma once

#include "kit/core/singleton.h"
#include "kit/timers/waits.h"

namespace Vostrel {

class SO_Economy;

/// Drives a level from Play to its result: a win, a failure or a retry.
class LevelManager : public Singleton<LevelManager>, public Waits<LevelManager> {
public:
    static constexpr float START_DELAY = 0.3f;  // seconds from the HUD's appearance to the start

    LevelManager() : Waits(WaitClock::Game) {}
    void Describe(Fields& f) override;

    /// What drawing is paid with. Change it through `GameManager`, which also shows it.
    static int CurrentEnergy();
    static void SetCurrentEnergy(int value);

    /// Play was pressed: the lead-in to the level begins.
    void NotifyPlay() { isLeadingIn = true; }
    /// The home screen has closed and the HUD is up.
    virtual void ScreenUpgrade_NotifyEnd();
    void StartNextLevel();
    void StartLevelLogic();

    virtual void NotifyLevelComplete();
    virtual void NotifyLevelFailed();
    /// The player gives the attempt up, without a reward.
    virtual void NotifyLevelRetry();
    static void NotifyWillFail() { OnWillFail(); }

    void ScreenLevelComplete_NotifyEnd();
    void ScreenLevelFailed_NotifyEnd();
    /// Clears the street of units.
    void StopLevelLogic();

    /// The first saved level that gets the full home screen and the result screens.
    int MinRealLevel() const { return _minRealLevel; }
    /// In game time, so a pause holds the start and the clearing of a won street.
    using Waits::WaitToExecute;
    /// The units of a won level are still out, and go before the next one starts.
    bool IsStopPending() const { return stopIsPending; }

    /// The energy is set; the spawner has not started.
    Event<> OnLevelStart;
    /// The saved level is still the one that was won.
    Event<> OnLevelComplete;
    Event<> OnLevelFailed;
    static inline Event<> OnLevelRetry;
    /// An enemy is about to reach the finish line.
    static inline Event<> OnWillFail;

    /// From Play to the result: the lead-in (the home screen closing, the enemy introduction, the HUD's first moments)
    /// and the fight.
    bool IsUnderway() const { return IsLevelStarted || isLeadingIn; }

    bool IsLevelStarted = false;
    double LevelRewardWon = 0;  // coins of the level just ended; the result screens pay them
    Ref<SO_Economy> economySettings;

protected:
    bool isLeadingIn = false;

private:
    void FinishPendingStop();

    int _minRealLevel = 5;
    bool stopIsPending = false;  // the units of a won level are still out
    RoutineHandle delayedStop;
    RoutineHandle delayedStart;
};

}  // namespace Vostrel
