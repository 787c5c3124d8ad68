#pragma once

#include <vector>

#include "battle/units/unit.h"
#include "kit/namespaces.h"

namespace playtest {

using namespace Vostrel;

/// What moves in a fight: the live units, the energy and the wave.
struct Fight {
    struct Fighter {
        Ref<Unit> unit;
        int life = 0;  // see `Unit::LifeNumber`
        Vec3 place;
        double health = 0;
    };

    /// As it stands now.
    static Fight Now();

    std::vector<Fighter> fighters;
    int energy = 0;
    int wave = 0;  // of the endless mode; 0 elsewhere
};

/// Whether anything moved on from `before` to `after`: a unit came or went, was hurt or healed, or went a step of 0.1 m
/// or more; or the energy or the wave changed.
bool HasMovedOn(const Fight& before, const Fight& after);

/// Tells when a fight is stuck: nothing in it has moved on for a minute, or it has gone on for a quarter of an hour.
/// A wall that takes minutes to fall is no reason to give up, as long as it is still being beaten.
class FightWatch {
public:
    // Seconds of real time.
    static constexpr float PATIENCE = 60;
    static constexpr float LONGEST = 15 * 60;

    /// Begins with the fight as it stands now.
    FightWatch();
    FightWatch(Fight fight, float now);

    /// Takes in the fight as it stands now.
    bool IsStuck();
    /// Takes in the fight as it stood at that moment.
    bool IsStuck(Fight fight, float now);

private:
    Fight lastChange;  // a step is measured from here, so that a crawl adds up
    float changedAt = 0;
    float start = 0;
};

}  // namespace playtest
