#pragma once

#include <benchmark/benchmark.h>

#include "playtest/session.h"

namespace bench {

using namespace Vostrel;

/// A run of the game in a data folder of its own, which goes with it.
class ScratchGame : public playtest::Session {
public:
    ScratchGame();
    ~ScratchGame() override;

    /// Starts the run anew, with no scene, on the save of a player who is strong enough for that level.
    void SaveAt(int level);
    /// A figure from a game that went wrong is worth nothing.
    void Check(benchmark::State& state);
};

}  // namespace bench
