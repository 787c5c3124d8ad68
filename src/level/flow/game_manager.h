#pragma once

#include <string>

#include "kit/core/singleton.h"
#include "kit/timers/waits.h"

namespace Vostrel {

class MainCharacter;
class SO_Economy;

/// The wallet. Every change of coins, gems, tickets and tokens goes into the player's record and is saved before it
/// shows, so that nothing the player has seen is lost; the energy of a level is not saved. None stops at zero: a
/// spender tests the balance first.
class GameManager : public Singleton<GameManager>, public Waits<GameManager> {
public:
    GameManager() : Waits(WaitClock::Game) {}
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void AddCoins(double amount);
    void LooseCoins(double amount) { AddCoins(-amount); }
    void AddGems(double amount);
    void LooseGems(double amount) { AddGems(-amount); }
    void AddTickets(int count);
    void AddNukeTokens(int count);
    void AddSpecialTokens(int count);
    /// Also ends the speed-up, if the player can draw again.
    void AddEnergy(int amount);
    void LooseEnergy(int amount);

    double StartMoney() const { return startEnergy; }
    /// The whole part becomes the energy, and the size of the energy bar.
    void SetStartMoney(double value);

    /// Sets the time scale to 0 or to 1, whatever it was.
    void PauseGame(bool value);
    void MoneyCheat();
    using Waits::WaitToExecute;

    Ref<MainCharacter> GetMainCharacter() const { return _mainCharacter; }

    Event<> OnGameStart;
    Event<> OnGameEnd;

    std::string gameScene = "Game";
    float LevelTryCountMultiplier = 0.65f;
    int MaxUnitCount = 150;
    bool UseZombies = false;

protected:
    void Started() override;

private:
    void ApplicationPaused(bool paused) override;

    Ref<MainCharacter> _mainCharacter;
    Ref<SO_Economy> economySettings;
    double startEnergy = 100;
};

}  // namespace Vostrel
