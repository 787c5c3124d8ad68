/*
 * Runs a level through start, win, failure and retry, telling the screens, the save, the haptics
 * and the publisher at each step. Play leads to a delayed start, which sets the energy before the
 * start event goes out. Failure and retry clear the units at once, while a win leaves them
 * standing: `stopIsPending` stays set until a timer or the next start clears them, whichever comes
 * first. The saved level rises on a win only.
 */
#include "level/flow/level_manager.h"

#include "battle/catalogue/unit_data_base.h"
#include "battle/catalogue/unit_factory.h"
#include "kit/haptics/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/so_economy.h"
#include "level/pacing/speed_up_end_game.h"
#include "level/town/level_handler.h"
#include "level/town/town_generator.h"
#include "level/waves/spawn_data.h"
#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/publisher.h"
#include "platform/run_state.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/energy_slider.h"
#include "screens/hud/ui_unit_shop_reforged.h"

namespace Vostrel {
namespace {

constexpr float CLEAR_DELAY = 1;  // seconds for which the winners stay while the camera leaves
constexpr int FORCED_RETRY_LEVEL = 4;
constexpr double FORCED_RETRY_REWARD = 10;

struct Energy {
    int amount = 0;
};

// Fills the bar on screen only; the stored energy is untouched.
void FillEnergyBar() {
    const Ref<UIManager> ui = UIManager::Instance();
    ui->UpdateEnergy(ui->energySlider->MaxEnergy());
}

void ReportLevelStart() {
    const std::string level = NumberText(SavedLevel());
    Publisher& publisher = Service<Publisher>();
    publisher.DesignEvent("Money_owned:lvl_" + level, static_cast<float>(LevelManager::CurrentEnergy()));
    publisher.LevelStarted(level);
    publisher.GameplayStarted();
}

}  // namespace

void LevelManager::Describe(Fields& f) {
    f("economySettings", economySettings);
    f("_minRealLevel", _minRealLevel);
}

int LevelManager::CurrentEnergy() { return RunState<Energy>().amount; }
void LevelManager::SetCurrentEnergy(int value) { RunState<Energy>().amount = value; }

void LevelManager::ScreenUpgrade_NotifyEnd() {
    delayedStart.Stop();
    // A repeated notice stops the earlier wait above, so one start at most is pending.
    delayedStart = WaitToExecute([this] { StartNextLevel(); }, START_DELAY);
}

void LevelManager::StartNextLevel() {
    // Must precede the start: the clearing also stops the spawner and resets the speed-up, which
    // would hit the new level if it ran later.
    FinishPendingStop();
    if (SavedLevel() != 1) UIManager::Instance()->UnitShopUI()->Init();
    StartLevelLogic();
}

void LevelManager::StartLevelLogic() {
    IsLevelStarted = true;
    isLeadingIn = false;
    const int meleePrice = UnitDataBase::Instance()->GetInGamePrice(UnitType::Melee);
    // The level's budget is worked out from the price of a melee unit. It has to be set before
    // `OnLevelStart` and the report below, which sends the opening energy.
    GameManager::Instance()->SetStartMoney(CurrentSlot().GetSpawnData().GetTotalEnergy(meleePrice, 0));
    SpeedUpEndGame::InitSpeedUp();
    OnLevelStart();
    ReportLevelStart();
    TownGenerator::Instance()->Notify_LevelStart();
}

void LevelManager::NotifyLevelComplete() {
    IsLevelStarted = false;
    stopIsPending = true;
    // Taken before the saved level rises, so the reward belongs to the level just won.
    LevelRewardWon = economySettings->GetSuccessRewardAtLevel(SavedLevel());
    OnLevelComplete();
    SaveManager::currentSave().SetLevel(SavedLevel() + 1);
    HapticManager::Instance()->PlaySuccessHaptic();
    HapticManager::Instance()->StopContinuousHaptic();
    Service<Publisher>().LevelCompleted();
    SaveManager::SaveGame();
    TownGenerator::Instance()->Notify_LevelComplete();

    // Compares the level already raised: with `_minRealLevel` at 5, winning level 4 shows the full
    // result, while winning level 3 takes the early path.
    if (SavedLevel() >= _minRealLevel) {
        UIManager::Instance()->LevelManager_NotifyLevelSuccess();
    } else {
        UIManager::Instance()->LevelManager_NotifyEarlySuccess();
        // The early path goes straight on to the refill and the delayed clearing.
        ScreenLevelComplete_NotifyEnd();
    }
}

void LevelManager::ScreenLevelComplete_NotifyEnd() {
    FillEnergyBar();
    CurrentSlot().EnableLevelCamera(true);
    delayedStop = WaitToExecute([this] { FinishPendingStop(); }, CLEAR_DELAY);
}

void LevelManager::FinishPendingStop() {
    // Reached from the timer and from the next start; the flag makes the second arrival do
    // nothing.
    delayedStop.Stop();
    if (stopIsPending) StopLevelLogic();
}

void LevelManager::NotifyLevelFailed() {
    IsLevelStarted = false;
    OnLevelFailed();
    // A loss on level 4 pays a fixed 10 coins; other levels ask the economy settings.
    LevelRewardWon =
        SavedLevel() == FORCED_RETRY_LEVEL ? FORCED_RETRY_REWARD : economySettings->GetFailRewardAtLevel(SavedLevel());
    UIManager::Instance()->LevelManager_NotifyLevelFailed();
    Service<Publisher>().LevelFailed();
    HapticManager::Instance()->StopContinuousHaptic();
    HapticManager::Instance()->PlayFailHaptic();
    SaveManager::SaveGame();
    StopLevelLogic();
    CurrentSlot().OnFail();
}

void LevelManager::NotifyLevelRetry() {
    delayedStart.Stop();  // the HUD, and its button, are up before the level starts
    IsLevelStarted = false;
    isLeadingIn = false;
    HapticManager::Instance()->PlayFailHaptic();
    SaveManager::SaveGame();
    OnLevelRetry();
    UIManager::Instance()->LevelManager_NotifyRetry();
    Service<Publisher>().LevelFailed();
    StopLevelLogic();
    CurrentSlot().OnRetry();
}

void LevelManager::ScreenLevelFailed_NotifyEnd() { FillEnergyBar(); }

void LevelManager::StopLevelLogic() {
    // Cleared here, so a clearing timer still waiting finds nothing left to do.
    stopIsPending = false;
    UnitFactory::OnLevelStop();
    SpeedUpEndGame::ResetSpeedUp();
    const Ref<TownGenerator> town = TownGenerator::Instance();
    // The town, or its last level, may be absent; then there is no spawner to stop.
    if (town && town->LastLevel) town->LastLevel->StopSpawner();
}

}  // namespace Vostrel
