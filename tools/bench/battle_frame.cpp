#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/catalogue/unit_factory.h"
#include "battle/units/unit.h"
#include "engine/render/screenshot.h"
#include "level/town/level_handler.h"
#include "parade.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "playtest/player.h"

namespace bench {
namespace {

/// The parade, with shipped units that never fall.
class Battle : public Parade {
public:
    using Parade::Parade;

    void BeginOnField() {
        LayField();
        Instantiate(Assets::Load<Template>("templates/managers/battle"));
        Step(2);
        Begin();
    }

    /// In place of the level's own waves. It is the first of a town, whose finish line is at the origin.
    void BeginInLevel() {
        SaveAt(21);
        playtest::Player player(*this, playtest::Style::Idle);
        player.Launch();
        player.PlayUntil(playtest::IsLevelRunning, 60);
        Scenes::FindAll<LevelHandler>().back()->StopSpawner();
        Begin();
    }

    void Frame() {
        if (Time::FrameCount() % TURN_PERIOD == 0) {
            for (const Ref<Unit>& unit : marchers)
                unit->finishLinePos = NextGoal(unit->Position(), unit->finishLinePos);
        }
        Step();
    }

    void CheckRanks(benchmark::State& state) {
        const std::size_t alive = Unit::GetUnitsOfType(UnitType::All, UnitOwner::Ally).size() +
                                  Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy).size();
        if (alive != places.size()) state.SkipWithError("units are missing");
        Check(state);
    }

private:
    void Begin() {
        for (const Place& place : places) Enlist(place);
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) Frame();
    }

    void Enlist(const Place& place) {
        const char* name = place.role == Role::Policeman ? "UnitRiotPolice" : "UnitProtester";
        const Ref<Unit> unit = UnitFactory::Spawn(name, 1, place.position, {});
        unit->SetHealth(1e12);
        unit->finishLinePos = place.role == Role::Marcher ? FirstGoal(place.position) : place.position;
        if (place.role == Role::Marcher) marchers.push_back(unit);
    }

    std::vector<Ref<Unit>> marchers;
};

/// One whole frame, without drawing.
void BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    battle.BeginOnField();
    for ([[maybe_unused]] auto iteration : state) battle.Frame();
    battle.CheckRanks(state);
}

/// The same with drawing, at 540 x 960, in a level of the main scene with its town and HUD. The CPU time is that of
/// all the threads, the driver's included.
void DrawFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    battle.BeginInLevel();
    engine::OffscreenRenderer renderer;
    battle.Frame();
    renderer.Draw();
    double best = INFINITY;  // in ms; on a busy machine, the nearest to what a quiet one would give
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        battle.Frame();
        renderer.Draw();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["best"] = best;
    battle.CheckRanks(state);
}

BENCHMARK(BattleFrame)->Arg(150)->Arg(500)->Arg(1000)->Iterations(Parade::TIMED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFrame)->Arg(150)->Iterations(300)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
