#pragma once

#include <optional>

#include "battle/data/unit_type.h"
#include "kit/namespaces.h"

namespace playtest {

using namespace Vostrel;

/// A line to draw on the ground, in the world.
struct Order {
    UnitType type = UnitType::Melee;
    Vec3 from, to;
};

/// What a sensible player would draw now, from the units on the screen and the energy. Nothing when it is best to wait.
/// The plan changes with `setbacks`, the attempts lost in a row.
std::optional<Order> ChooseOrder(int setbacks);

/// A row of `count` units across the street, around `across` metres from its middle and `ahead` of the finish line.
Order RowOf(UnitType type, int count, float across, float ahead);

}  // namespace playtest
