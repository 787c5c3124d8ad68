/*
 * Decides when a level is worth hurrying and moves the time scale. InitSpeedUp stores the cheapest
 * fighter's price, and the later checks compare it with the current energy. An ally's death can
 * switch the speed-up on; enough energy for a fighter switches it off. The flag, price and running
 * tween share one record, reached through Pace().
 */
#include "level/pacing/speed_up_end_game.h"

#include <algorithm>
#include <limits>

#include "battle/catalogue/unit_data_base.h"
#include "battle/units/unit.h"
#include "level/flow/level_manager.h"
#include "platform/run_state.h"
#include "platform/time.h"
#include "screens/framework/ui_manager.h"

namespace Vostrel {
namespace {

constexpr float FAST_SCALE = 4;

struct SpeedUp : Tracked {
    bool isOn = false;
    // Until InitSpeedUp runs this is 0, so any energy from 0 up counts as enough and the speed-up
    // can't start.
    int minPrice = 0;
    Tween speedTween;
};

SpeedUp& Pace() { return RunState<SpeedUp>(); }

bool CanDrawFighter() { return Pace().minPrice <= LevelManager::CurrentEnergy(); }

void TweenTimeScale(float scale, float seconds) {
    const auto set = [](float value) {
        if (Time::Scale() > 0) Time::SetScale(value);  // a pause that began earlier in this frame holds
    };
    // The earlier tween has to go first, or two would pull the time scale towards different
    // values.
    Pace().speedTween.Kill();
    Pace().speedTween = Tweens::To(Pace(), &Time::Scale, set, scale, seconds);
}

}  // namespace

bool SpeedUpEndGame::IsSpeedUp() { return Pace().isOn; }

void SpeedUpEndGame::InitSpeedUp() { Pace().minPrice = GetMinShopPrice(); }

int SpeedUpEndGame::GetMinShopPrice() {
    const UnitDataBase& catalogue = *UnitDataBase::Instance();
    // If the table has no fighter, this maximum is returned and practically no energy is enough to
    // buy one.
    int price = std::numeric_limits<int>::max();
    for (const auto& [type, profile] : catalogue.DefaultProgressionProfileTable()) {
        if (type != UnitType::Barrier) price = std::min(price, catalogue.GetInGamePrice(type));
    }
    return price;
}

void SpeedUpEndGame::Notify_allySpawn(Ref<Unit> unit) { unit->onDeath.Add(&Notify_AllyDie); }

void SpeedUpEndGame::Notify_AllyDie(Ref<Unit> unit) { CheckForSpeedUp(unit); }

void SpeedUpEndGame::CheckForSpeedUp(Ref<Unit> fallen) {
    if (Pace().isOn || CanDrawFighter()) return;
    std::vector<Ref<Unit>> fighters = Unit::GetUnitsOfType(UnitType::Range | UnitType::Melee, UnitOwner::Ally);
    // With two fighters listed and one of them the fallen, one is left and the game speeds up;
    // with three, two are left and it does not.
    std::erase(fighters, fallen);
    if (fighters.size() > 1) return;
    SpeedUpGame();
    // SpeedUpGame only starts the tween. Without this flag both resets would return without
    // touching the time scale.
    Pace().isOn = true;
}

void SpeedUpEndGame::CheckForEnergyUp() {
    if (CanDrawFighter()) ResetSpeedUp();
}

void SpeedUpEndGame::SpeedUpGame() { TweenTimeScale(FAST_SCALE, 3); }

void SpeedUpEndGame::ResetSpeedUp() {
    if (!std::exchange(Pace().isOn, false)) return;
    Pace().speedTween.Kill();
    // A pausing popup or the shop keeps the game still until it goes, as the plane's offer that a retry can open.
    if (!UIManager::IsGameHeld()) Time::SetScale(1);
}

void SpeedUpEndGame::SmoothResetSpeedUp() {
    // Eases the scale back over one second, where ResetSpeedUp sets it at once.
    if (std::exchange(Pace().isOn, false)) TweenTimeScale(1, 1);
}

}  // namespace Vostrel
