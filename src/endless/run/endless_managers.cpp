/*
 * Carries an endless run round a loop: play a wave, clear it, upgrade, play the next, until one is
 * lost. The game manager keeps the wave number and the last spawn plan, while the level manager
 * turns the outcome of a level into the game manager's Notify calls. The two reach each other
 * through static EndlessInstance references, which are set in Created and must be there before the
 * first wave. The end of the upgrade screen comes back after a delay, and the flag isBetweenWaves
 * decides whether it still counts.
 */
#include "endless/run/endless_managers.h"

#include "battle/catalogue/unit_factory.h"
#include "battle/units/unit.h"
#include "endless/run/endless_screens.h"
#include "kit/haptics/haptic_manager.h"
#include "level/pacing/speed_up_end_game.h"
#include "level/town/level_handler.h"
#include "level/town/town_profil.h"
#include "level/waves/spawn_data_generator.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/time.h"
#include "screens/home/screen_upgrade.h"
#include "screens/hud/screen_hud.h"

namespace Vostrel {

using EndlessMode::EndlessGameManager;

namespace {

constexpr int COINS_PER_WAVE = 100;

// The first manager of a class stays registered. A later one has its object destroyed and then
// throws, so EndlessInstance is not replaced.
template <class Manager>
void Register(Manager& manager, std::string_view kind) {
    if (Manager::EndlessInstance) {
        Destroy(manager.Owner());
        throw std::logic_error(fmt::format("Cant create two instance of endless {} manager", kind));
    }
    Manager::EndlessInstance = manager;
}

const GameScreens& AllScreens() { return UIManager::Instance()->Screens(); }

void Show(Ref<Screen> screen) { UIManager::Instance()->DisplayScreen(screen); }

}  // namespace

void EndlessGameManager::Describe(Fields& f) {
    GameManager::Describe(f);
    f("spawnGeneratorSettings", spawnGeneratorSettings);
    f("townProfil", townProfil);
    f("levelHandler", levelHandler);
}

void EndlessGameManager::Created() {
    GameManager::Created();
    Register(*this, "game");
}

void EndlessGameManager::Started() {
    GameManager::Started();
    OnGameModeStart();
}

void EndlessGameManager::Destroyed() {
    GameManager::Destroyed();
    // A duplicate that was refused is destroyed too, and it must not clear the reference to the
    // manager that is in use.
    if (EndlessInstance == this) EndlessInstance = nullptr;
}

void EndlessGameManager::OnGameModeStart() {
    Show(AllScreens().endlessMenu);
    levelHandler->ForceTownProfil(townProfil);
    SetStartMoney(START_ENERGY);
    onNewRun();
}

// The wave goes back to 1 before onNewRun is raised, so its listeners already read the new run's
// number.
void EndlessGameManager::Notify_ResetMode() {
    currentWave = 1;
    OnGameModeStart();
}

void EndlessGameManager::Notify_PressPlay() {
    StartModeTime = Time::Now();
    currentWave = 1;
    PlayCurrentWave();
}

void EndlessGameManager::PlayCurrentWave() {
    // Cleared before anything else, so a repeated Notify_HaveUpgrade is ignored until this wave
    // has been cleared as well.
    isBetweenWaves = false;
    if (!AllScreens().hudScreen->IsDisplayed) Show(AllScreens().hudScreen);
    SetLevelData(GenerateWave());
    OnStartWave();
}

// The result refers to the member lastSpawnData, so the next call changes what an earlier caller
// still holds. An exception from the generator is replaced by a general one, and its own message
// is lost.
const Spawner::SpawnData& EndlessGameManager::GenerateWave() {
    try {
        Spawner::SpawnDataGenerator::GenerateData(spawnGeneratorSettings, currentWave, lastSpawnData);
    } catch (const std::exception&) {
        throw std::runtime_error("Cant not generate data for next wave");
    }
    return lastSpawnData;
}

void EndlessGameManager::SetLevelData(const Spawner::SpawnData& data) { levelHandler->SetSpawnData(data); }

// The spawner starts last, after the level counts as started, the surviving allies have been
// spawned again and the listeners of onStartWave have run.
void EndlessGameManager::OnStartWave() {
    EndlessLevelManager::EndlessInstance->OnWaveStart();
    SpeedUpEndGame::InitSpeedUp();
    const std::vector<Ref<Unit>> survivors = Unit::GetUnitsOfType(UnitType::All, UnitOwner::Ally);
    if (!survivors.empty()) Log::Info("{}", survivors.size());
    for (const Ref<Unit>& ally : survivors) ally->SoftSpawn();
    onStartWave();
    levelHandler->StartSpawner();
}

// Listeners of onEndWave still read the cleared wave, those of onStartUpgrade the next one: after
// wave 3 they get 3 and 4.
void EndlessGameManager::OnEndWave() {
    onEndWave();
    ++currentWave;
    levelHandler->GetSpawner()->Stop();
    SpeedUpEndGame::ResetSpeedUp();
    OnStartUpgrade();
}

void EndlessGameManager::OnStartUpgrade() {
    isBetweenWaves = true;
    onStartUpgrade();
    Show(AllScreens().upgradeScreen);
}

void EndlessGameManager::Notify_HaveUpgrade() {
    if (isBetweenWaves) OnFinishUpgrade();
}

void EndlessGameManager::OnFinishUpgrade() {
    onFinishUpgrade();
    PlayCurrentWave();
}

void EndlessGameManager::Notify_FailWave() {
    // An upgrade call that is still waiting for its delay must not start a wave on a lost run. The
    // wave number stays, because the fail screen asks for the reward while it is being displayed.
    isBetweenWaves = false;
    levelHandler->StopSpawner();
    Show(AllScreens().endlessFail);
    OnFailWave();
}

EndlessGameManager::EndlessModeReward EndlessGameManager::GetReward() const {
    // The lost wave counts: failing on wave 7 pays 700 coins and 7 gems.
    const int money = currentWave * COINS_PER_WAVE;
    Log::Info("{}", money);
    return {.money = money, .gems = currentWave, .reachWave = currentWave, .playTime = Time::Now() - StartModeTime};
}

void EndlessLevelManager::Describe(Fields& f) {
    LevelManager::Describe(f);
    f("levelRoot", levelRoot);
}

void EndlessLevelManager::Created() {
    LevelManager::Created();
    Register(*this, "level");
}

void EndlessLevelManager::NotifyLevelComplete() {
    IsLevelStarted = false;
    EndlessGameManager::EndlessInstance->Notify_CompleteWave();
    HapticManager::Instance()->PlaySuccessHaptic();
    HapticManager::Instance()->StopContinuousHaptic();
}

void EndlessLevelManager::NotifyLevelFailed() {
    IsLevelStarted = false;
    EndlessGameManager::EndlessInstance->Notify_FailWave();
    HapticManager::Instance()->StopContinuousHaptic();
    HapticManager::Instance()->PlayFailHaptic();
    UnitFactory::OnLevelStop();
    // OnEndWave resets the speed-up for a cleared wave, but Notify_FailWave does not, so a loss
    // does it here.
    SpeedUpEndGame::ResetSpeedUp();
}

void EndlessLevelManager::NotifyLevelRetry() {
    if (IsLevelStarted) NotifyLevelFailed();
}

void EndlessLevelManager::ScreenUpgrade_NotifyEnd() {
    // The manager is looked up when the delay has passed, not when it begins.
    After(START_DELAY, [] { EndlessGameManager::EndlessInstance->Notify_HaveUpgrade(); });
}

void EndlessUIManager::Created() {
    UIManager::Created();
    Register(*this, "ui");
}

void EndlessUIManager::Started() {
    LevelManager::Instance()->OnLevelStart.Add(this, &EndlessUIManager::LevelManager_OnLevelStart);
}

}  // namespace Vostrel
