#pragma once

#include "kit/namespaces.h"

namespace Vostrel {

namespace Procedural {
class GroundPattern;
class PatternSelector;
class TownProfilSO;
}  // namespace Procedural

namespace Spawner {
class Spawner;
struct SpawnData;
}  // namespace Spawner

/// One slot of the town: a street with its camera, finish line, spawner and wave plan.
class LevelHandler : public Component {
public:
    void Describe(Fields& f) override;

    /// Chooses the street, from the saved level plus `i`.
    void GenerateLevel(Ref<Procedural::TownProfilSO> profil, const Action& onComplete, bool isLastLevel, int i);
    void ClearGeneration();
    /// Puts this slot's entry on the other's exit.
    void PlaceLevelAfterAnotherLevel(const LevelHandler& oldLevel);
    void ForceTownProfil(Ref<Procedural::TownProfilSO> profil) { townProfil = profil; }
    Ref<Procedural::GroundPattern> CurrentGroundPattern() const;

    /// The spawner keeps the plan.
    void SetSpawnData(Spawner::SpawnData data);
    Spawner::SpawnData& GetSpawnData() const;
    Ref<Spawner::Spawner> GetSpawner() const { return newSpawner; }
    void StartSpawner();
    /// Leaves the plan ready to be played again.
    void StopSpawner();

    void EnableLevelCamera(bool value);
    /// Both switch the camera off.
    void EnableLevel();
    void DisableLevel();

    void OnComplete() { StopSpawner(); }
    void OnFail();
    void OnRetry() { OnFail(); }

    Ref<Object> vCamLevel;  // the object of the slot's virtual camera
    Ref<Object> FinishLine;
    Ref<Object> frontierPosition;
    Ref<Object> levelIn;
    Ref<Object> levelOut;
    Ref<Procedural::PatternSelector> groundPatternSelector;
    Ref<Procedural::TownProfilSO> townProfil;
    int LevelNumber = 0;
    bool IsGenerate = false;

private:
    void Created() override { EnableLevelCamera(false); }

    Ref<Spawner::Spawner> newSpawner;
};

}  // namespace Vostrel
