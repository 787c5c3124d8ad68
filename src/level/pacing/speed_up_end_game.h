#pragma once

#include "kit/namespaces.h"

namespace Vostrel {

class Unit;

/// Runs the game four times faster while the player can only watch: too little energy for any fighter, and at most one
/// fighter left.
class SpeedUpEndGame {
public:
    static bool IsSpeedUp();

    /// At the start of a level.
    static void InitSpeedUp();
    /// The price in energy of the cheapest unit that fights.
    static int GetMinShopPrice();

    static void Notify_allySpawn(Ref<Unit> unit);
    static void Notify_AllyDie(Ref<Unit> unit);
    /// A unit is still registered while it announces its death, so it is named here to be left out.
    static void CheckForSpeedUp(Ref<Unit> fallen = {});
    static void CheckForEnergyUp();

    static void SpeedUpGame();
    /// Both leave the time scale alone unless the speed-up is on.
    static void ResetSpeedUp();
    static void SmoothResetSpeedUp();
};

}  // namespace Vostrel
