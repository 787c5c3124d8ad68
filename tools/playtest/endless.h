#pragma once

#include "playtest/player.h"

namespace playtest {

/// The player in the endless mode. Each step says whether the game let it be done.
class EndlessRun {
public:
    explicit EndlessRun(Player& player) : player(player) {}

    /// From the home screen to the start screen.
    bool Enter();
    /// From the start screen into wave 1.
    bool Start();
    /// Defends until the cards or the failure screen come.
    bool PlayWave();
    /// Takes the most useful card, and waits for the next wave.
    bool TakeCard();
    /// Draws nothing, and takes no card, until the failure screen comes. A wave that goes on too long is given up
    /// with Retry.
    bool Lose();
    /// From the failure screen to the start screen.
    bool Claim();
    /// From the start screen to the home screen.
    bool Leave();

    static int Wave();
    static bool IsLost();

private:
    bool Press(std::string_view path);
    bool Reach(std::string_view path);

    Player& player;
};

}  // namespace playtest
