#pragma once

#include "playtest/tour/tour.h"

namespace playtest {

/// From the home screen: plays and retries, with a plane with coins certain to be announced.
void AwaitCoinOffer(Tour& tour);
/// From the home screen: starts a level, retries and starts again, which always brings a plane with energy.
void AwaitEnergyOffer(Tour& tour);
/// Waits until the plane is over the middle of the street.
void AwaitPlane(Tour& tour);
/// In a level: draws police until the energy runs out and a crate is dropped.
void RunOutOfEnergy(Tour& tour);

}  // namespace playtest
