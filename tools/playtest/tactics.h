#pragma once

#include <optional>
#include <vector>

#include "battle/units/unit.h"
#include "kit/namespaces.h"

namespace playtest {

using namespace Vostrel;

/// A line to draw on the ground, in the world.
struct Order {
    UnitType type = UnitType::Melee;
    Vec3 from, to;
};

/// What the player remembers of the enemies that it watches, those on the screen and near enough to be met, from one
/// look to the next.
class Lookout {
public:
    /// Takes in the street as it is now.
    void Look();
    /// The place of the enemy that has stood longest where it is, once it and every other enemy watched have been
    /// left alone for `seconds` of game time: none has lost health or fallen. The count then starts again, so
    /// that help sent there has time to arrive.
    std::optional<Vec3> TakeStandOff(float seconds);

private:
    struct Sighting {
        UnitLife enemy;
        Vec3 place;  // where it stands, or was last seen walking
        double health = 0;
        float since = 0;  // game time
    };

    std::vector<Sighting> sightings;
    float calmSince = 0;  // the last blow that an enemy took
};

/// What a sensible player would draw now, from the units on the screen and the energy. Nothing when it is best to wait.
/// The plan changes with `setbacks`, the attempts lost in a row.
std::optional<Order> ChooseOrder(int setbacks);
/// Police beside an enemy that has stood still for a while and that nothing reaches, such as a thrower out of the
/// police's range or a protester beating on the wall from the far side. Nothing when there is none.
std::optional<Order> BreakStandOff(Lookout& lookout);

/// A row of `count` units across the street, around `across` metres from its middle and `ahead` of the finish line.
Order RowOf(UnitType type, int count, float across, float ahead);

}  // namespace playtest
