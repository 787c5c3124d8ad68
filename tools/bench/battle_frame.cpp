#include <benchmark/benchmark.h>

#include "battle/catalogue/unit_factory.h"
#include "battle/units/unit.h"
#include "engine/render/screenshot.h"
#include "parade.h"
#include "platform/rendering.h"
#include "platform/time.h"

namespace bench {
namespace {

/// The parade, with shipped units that never fall.
class Battle : public Parade {
public:
    explicit Battle(int headCount) : Parade(headCount) {
        Instantiate(Assets::Load<Template>("templates/managers/battle"));
        Step(2);
        for (const Place& place : places) Enlist(place);
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) Frame();
    }

    void Frame() {
        if (Time::FrameCount() % TURN_PERIOD == 0) {
            for (const Ref<Unit>& unit : marchers)
                unit->finishLinePos = NextGoal(unit->Position(), unit->finishLinePos);
        }
        Step();
    }

    /// A figure from a battle that went wrong is worth nothing.
    void Check(benchmark::State& state) {
        const std::size_t alive = Unit::GetUnitsOfType(UnitType::All, UnitOwner::Ally).size() +
                                  Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy).size();
        if (alive != places.size()) state.SkipWithError("units are missing");
        if (!TakeErrors().empty()) state.SkipWithError("errors were logged");
    }

private:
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
    for ([[maybe_unused]] auto iteration : state) battle.Frame();
    battle.Check(state);
}

/// The same with drawing, at 540 x 960, on a street.
void DrawFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    Instantiate(Assets::Load<Template>("templates/level/stage"));
    Instantiate(Assets::Load<Template>("templates/streets/looks/straight"));
    engine::OffscreenRenderer renderer;
    battle.Frame();
    renderer.Draw();
    for ([[maybe_unused]] auto iteration : state) {
        battle.Frame();
        renderer.Draw();
    }
    battle.Check(state);
}

BENCHMARK(BattleFrame)->Arg(150)->Arg(500)->Arg(1000)->Iterations(Parade::TIMED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFrame)->Arg(150)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
