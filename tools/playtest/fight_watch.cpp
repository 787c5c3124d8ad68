/*
 * Judges whether a fight still moves by comparing snapshots of it. FightWatch keeps the snapshot
 * of the last change and its time, and each call to IsStuck brings a newer one to hold against it.
 */
#include "playtest/fight_watch.h"

#include <algorithm>

#include "endless/run/endless_managers.h"
#include "level/flow/level_manager.h"
#include "platform/time.h"

namespace playtest {
namespace {

constexpr float STEP = 0.1f;  // metres; less is a unit swaying on its feet

bool IsUnchanged(const Fight::Fighter& before, const Fight::Fighter& after) {
    return before.unit == after.unit && before.life == after.life && before.health == after.health &&
           glm::distance(before.place, after.place) < STEP;
}

int Wave() {
    using EndlessMode::EndlessGameManager;
    return EndlessGameManager::IsEndlessModeActive() ? EndlessGameManager::EndlessInstance->GetCurrentWave() : 0;
}

}  // namespace

Fight Fight::Now() {
    Fight fight{.energy = LevelManager::CurrentEnergy(), .wave = Wave()};
    for (const UnitOwner side : {UnitOwner::Ally, UnitOwner::Enemy}) {
        for (const Ref<Unit>& unit : Unit::GetUnitsOfType(UnitType::All, side))
            fight.fighters.push_back({unit, unit->LifeNumber(), unit->Position(), unit->Health()});
    }
    return fight;
}

bool HasMovedOn(const Fight& before, const Fight& after) {
    // Fighters are compared pairwise in list order, so a list of another length or order counts as
    // a change too.
    return before.energy != after.energy || before.wave != after.wave ||
           !std::ranges::equal(before.fighters, after.fighters, IsUnchanged);
}

FightWatch::FightWatch() : FightWatch(Fight::Now(), Time::RealNow()) {}

FightWatch::FightWatch(Fight fight, float now) : lastChange(std::move(fight)), changedAt(now), start(now) {}

bool FightWatch::IsStuck() { return IsStuck(Fight::Now(), Time::RealNow()); }

bool FightWatch::IsStuck(Fight fight, float now) {
    // The reference is replaced only on a change. A unit that goes 0.04 m between looks is 0.12 m
    // away at the third, which passes STEP and restarts the patience.
    if (HasMovedOn(lastChange, fight)) {
        lastChange = std::move(fight);
        changedAt = now;
    }
    return now > changedAt + PATIENCE || now > start + LONGEST;
}

}  // namespace playtest
