#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "battle/units/unit.h"
#include "engine/render/screenshot.h"
#include "engine/system.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/game_manager.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "playtest/player.h"
#include "scratch_game.h"

namespace bench {
namespace {

using playtest::Player;
using playtest::Style;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Draws at the end of a frame, and keeps the longest. Most frames go undrawn, which saves minutes and hides nothing:
/// whatever is seen for the first time is then paid for in the next one that is drawn.
class FrameWatch : public engine::System {
public:
    FrameWatch() : System(engine::Phase::Audio) {}

    void Step() override {
        if (Time::FrameCount() % DRAWN_ONE_IN == 0) renderer.Draw();
        const double now = Milliseconds(CLOCK_MONOTONIC), busy = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        worst = std::max(worst, now - std::exchange(last, now));
        worstBusy = std::max(worstBusy, busy - std::exchange(lastBusy, busy));
    }

    double worst = 0;
    double worstBusy = 0;  // the main thread's own time, which other programs hardly disturb

private:
    static constexpr int DRAWN_ONE_IN = 12;

    engine::OffscreenRenderer renderer;
    double last = Milliseconds(CLOCK_MONOTONIC), lastBusy = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
};

bool PlayTo(Player& player, int level) {
    constexpr int MOST_ATTEMPTS = 100;
    for (int attempt = 0; SavedLevel() < level; ++attempt) {
        if (attempt == MOST_ATTEMPTS || !player.PlayAttempt()) return false;
    }
    return player.ReachHome();
}

/// Fires each power once, while the street is full.
bool FirePowers(Player& player) {
    const GameData& save = SaveManager::currentSave();
    if (Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy).size() < 10) return false;
    const std::string_view wanted = save.SpecialTokens() > 0 ? "SwatButton" : save.NukeTokens() > 0 ? "NukeButton" : "";
    return std::ranges::any_of(Scenes::FindAll<UIButton>(), [&](Ref<UIButton> button) {
        return button->Owner().name == wanted && player.hand.Press(button->Owner());
    });
}

/// From nothing to the first picture of the main scene. The loading overlay, which keeps its own time, is left out.
void StartUp(benchmark::State& state) {
    ScratchGame game;
    game.SaveAt(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        game.Restart();
        engine::OffscreenRenderer renderer;
        for (const char* scene : {"Boot", "Game"}) {
            game.LoadScene(scene);
            renderer.Draw();
        }
    }
    game.Check(state);
}

/// The longest frame, in ms, from the end of loading through two levels with their powers, menus and saves.
void WorstFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    ScratchGame game;
    game.SaveAt(level);
    Player player(game, Style::Good);
    FrameWatch& watch = RunState<FrameWatch>();
    player.Launch();
    GameManager::Instance()->AddNukeTokens(1);
    GameManager::Instance()->AddSpecialTokens(1);
    player.habits.insert(player.habits.begin(), FirePowers);
    watch.worst = watch.worstBusy = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (!PlayTo(player, level + 2)) state.SkipWithError("the player is stuck");
    }
    state.counters["powers_unfired"] =
        SaveManager::currentSave().NukeTokens() + SaveManager::currentSave().SpecialTokens();
    state.counters["worst"] = watch.worst;
    state.counters["worst_on_main_thread"] = watch.worstBusy;
    game.Check(state);
}

/// In MB, without drawing. The peak is the whole process's, so run this one alone.
void PeakMemory(benchmark::State& state) {
    ScratchGame game;
    game.SaveAt(5);
    Player player(game, Style::Good);
    player.Launch();
    for ([[maybe_unused]] auto iteration : state) {
        for (const int level : {11, 31}) {
            if (!PlayTo(player, level)) state.SkipWithError("the player is stuck");
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            state.counters[fmt::format("at_level_{}", level)] = static_cast<double>(usage.ru_maxrss) / 1024;
        }
    }
    game.Check(state);
}

BENCHMARK(StartUp)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);
// The first shots; a change of town and a new enemy; a large crowd.
BENCHMARK(WorstFrame)->Arg(1)->Arg(10)->Arg(40)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
