/*
 * Gives battle tests a loaded street and short ways to fill it. `Put` and `Row` spawn units that
 * still have to scale in, `Live` waits until one is on, and `Dummy` goes on to switch off its
 * state machine and set its health, so that a test decides what it does. Spawning goes through
 * `UnitFactory`, which the tests also use to clear the street between fights.
 */
#pragma once

#include "battle/catalogue/unit_factory.h"
#include "battle/data/unit_tier_data.h"
#include "battle/states/finite_state_machine.h"
#include "battle/units/unit.h"
#include "support/test_world.h"

namespace Vostrel {

/// A straight street, 9 m wide, with the shipped units. Enemies make for z = `FINISH`.
class Arena : public TestWorld {
public:
    using Units = std::vector<Ref<Unit>>;

    static constexpr float FINISH = -4;
    static constexpr const char* POLICE = "UnitRiotPolice";
    static constexpr const char* BARRIER = "UnitBarrier";
    static constexpr const char* TRUCK = "UnitFireTruck";
    static constexpr const char* PROTESTER = "UnitProtester";

    Arena() {
        LoadScene("Arena");
        Wait(1);
    }

    /// Still scaling in.
    static Ref<Unit> Put(std::string_view name, float x, float z, int level = 1) {
        const Ref<Unit> unit = UnitFactory::Spawn(name, level, {x, 0, z}, {});
        unit->finishLinePos = {x, 0, FINISH};
        return unit;
    }

    /// Across the street, centred on `middle`.
    static Units Row(std::string_view name, int count, float z, float gap, float middle = 0, int level = 1) {
        Units row;
        // Dividing by 2.0f keeps even counts centred: 8 units with a gap of 1.2 stand from -4.2 to
        // 4.2.
        for (int i = 0; i < count; ++i) row.push_back(Put(name, middle + gap * (i - (count - 1) / 2.0f), z, level));
        return row;
    }

    Ref<Unit> Live(Ref<Unit> unit) {
        // A unit that is not on within a second fails the test, but is still returned.
        EXPECT_TRUE(WaitUntil([unit] { return unit->IsOn(); }, 1));
        return unit;
    }

    /// Live, and without a will of its own.
    Ref<Unit> Dummy(std::string_view name, float x, float z, double health = 1000, int level = 1) {
        const Ref<Unit> unit = Live(Put(name, x, z, level));
        // Not every unit has a state machine.
        if (unit->fsm) unit->fsm->SetOn(false);
        unit->healthPoint = health;
        return unit;
    }

    static int Count(UnitOwner side, UnitType kinds = UnitType::All) {
        return static_cast<int>(Unit::GetUnitsOfType(kinds, side).size());
    }
};

}  // namespace Vostrel
