#pragma once

#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/waves/spawner.h"
#include "screens/framework/ui_manager.h"

/// The managers that stand in for the campaign's in the endless scene. A second one of a class destroys its object.
namespace Vostrel {

namespace Procedural {
class TownProfilSO;
}

namespace EndlessMode {

/// A run: wave after wave on one street with one pool of energy, until an enemy gets through.
class EndlessGameManager : public GameManager {
public:
    static constexpr int START_ENERGY = 600;

    struct EndlessModeReward {
        int money = 0;
        int gems = 0;
        int reachWave = 0;
        float playTime = 0;  // seconds since Play
    };

    static inline Ref<EndlessGameManager> EndlessInstance;
    static bool IsEndlessModeActive() { return static_cast<bool>(EndlessInstance); }

    void Describe(Fields& f) override;

    /// Prepares a new run, and shows the start screen.
    void OnGameModeStart();
    void Notify_ResetMode();
    void Notify_PressPlay();
    void Notify_CompleteWave() { OnEndWave(); }
    /// Starts the next wave, once for each cleared one.
    void Notify_HaveUpgrade();
    void Notify_FailWave();

    void OnStartWave();
    void OnEndWave();
    void OnStartUpgrade();
    void OnFinishUpgrade();
    void OnFailWave() { onFail(); }
    /// Throws when the settings give no plan.
    const Spawner::SpawnData& GenerateWave();
    void SetLevelData(const Spawner::SpawnData& data);
    /// For the wave that is being played, or was lost.
    EndlessModeReward GetReward() const;

    int GetCurrentWave() const { return currentWave; }
    Ref<LevelHandler> GetLevelHandler() const { return levelHandler; }

    /// The start screen is up: what the last run gathered must go.
    Event<> onNewRun;
    Event<> onStartWave, onEndWave, onStartUpgrade, onFinishUpgrade, onFail;
    float StartModeTime = 0;

private:
    void Created() override;
    void Started() override;
    void Destroyed() override;
    void PlayCurrentWave();

    Ref<Spawner::SpawnGeneratorSettings> spawnGeneratorSettings;
    Ref<Procedural::TownProfilSO> townProfil;
    Ref<LevelHandler> levelHandler;
    int currentWave = 1;
    bool isBetweenWaves = false;
    Spawner::SpawnData lastSpawnData;
};

/// Its enemies have the wave as their level.
class EndlessSpawner : public Spawner::Spawner {
public:
    int GetCurrentLevel() const override { return EndlessGameManager::EndlessInstance->GetCurrentWave(); }
};

}  // namespace EndlessMode

class EndlessLevelManager : public LevelManager {
public:
    static inline Ref<EndlessLevelManager> EndlessInstance;

    void Describe(Fields& f) override;

    void OnWaveStart() {
        IsLevelStarted = true;
        isLeadingIn = false;
    }
    void NotifyLevelComplete() override;
    void NotifyLevelFailed() override;
    /// Giving up ends the run as a loss does.
    void NotifyLevelRetry() override;
    void ScreenUpgrade_NotifyEnd() override;

    Ref<LevelHandler> GetLevelRoot() const { return levelRoot; }

private:
    void Created() override;

    Ref<LevelHandler> levelRoot;
};

class EndlessUIManager : public UIManager {
public:
    static inline Ref<EndlessUIManager> EndlessInstance;

private:
    void Created() override;
    void Started() override;
};

}  // namespace Vostrel
