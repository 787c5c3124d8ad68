/*
 * Manages one stretch of the town: its ground pattern, its place after the stretch before, its
 * spawner and its camera. GenerateLevel has the selector choose a pattern, and SetSpawnData then
 * passes that pattern's spawn points to the spawner, so a current pattern must exist by then.
 * Spawn data is kept by the spawner, not here.
 */
#include "level/town/level_handler.h"

#include "kit/save/save_manager.h"
#include "level/town/patterns.h"
#include "level/town/town_profil.h"
#include "level/waves/spawner.h"
#include "platform/fields.h"
#include "platform/navigation.h"

namespace Vostrel {

void LevelHandler::Describe(Fields& f) {
    f("vCamLevel", vCamLevel);
    f("_finishLine", FinishLine);
    f("frontierPosition", frontierPosition);
    f("levelIn", levelIn);
    f("levelOut", levelOut);
    f("groundPatternSelector", groundPatternSelector);
    f("townProfil", townProfil).Optional();
    f("newSpawner", newSpawner);
}

void LevelHandler::GenerateLevel(Ref<Procedural::TownProfilSO> profil, const Action& onComplete, bool isLastLevel,
                                 int i) {
    townProfil = profil;
    // The old pattern has to be gone before the selector makes its next choice below.
    if (IsGenerate) ClearGeneration();
    // Added as double so that a very large saved level can't overflow the sum. A saved level of 7
    // with `i` at 2 asks for level 9.
    const int patternLevel = ToInt(static_cast<double>(SavedLevel()) + i);
    groundPatternSelector->ChoosePatternRandomly(*profil, isLastLevel, patternLevel);
    IsGenerate = true;
    // Runs before this method returns, with the pattern chosen and IsGenerate already true.
    if (onComplete) onComplete();
}

void LevelHandler::ClearGeneration() {
    IsGenerate = false;
    if (const auto ground = CurrentGroundPattern()) DestroyNow(ground->Owner());
}

void LevelHandler::PlaceLevelAfterAnotherLevel(const LevelHandler& oldLevel) {
    Owner().SetRotation({});
    // The rotation is reset first because it moves levelIn. With the owner at z 0, levelIn at -10
    // and the old levelOut at 50, the owner goes to 60 and levelIn meets 50.
    Owner().SetPosition(Owner().Position() - levelIn->Position() + oldLevel.levelOut->Position());
}

Ref<Procedural::GroundPattern> LevelHandler::CurrentGroundPattern() const {
    return groundPatternSelector->CurrentGroundPattern();
}

void LevelHandler::SetSpawnData(Spawner::SpawnData data) {
    newSpawner->SetSpawnData(std::move(data), CurrentGroundPattern()->spawnPoints);
}

Spawner::SpawnData& LevelHandler::GetSpawnData() const { return newSpawner->GetSpawnData(); }

void LevelHandler::StartSpawner() { newSpawner->StartSpawning(); }

void LevelHandler::StopSpawner() {
    // The data is emptied as well, so spawning again calls for a new SetSpawnData.
    GetSpawnData().Clear();
    newSpawner->Stop();
}

void LevelHandler::EnableLevelCamera(bool value) { vCamLevel->SetActive(value); }

void LevelHandler::EnableLevel() {
    // The level comes on with its camera off; showing it takes a separate EnableLevelCamera(true).
    EnableLevelCamera(false);
    Owner().SetActive(true);
}

void LevelHandler::DisableLevel() {
    EnableLevelCamera(false);
    Owner().SetActive(false);
}

void LevelHandler::OnFail() {
    StopSpawner();
    // Needs a current pattern, and runs once the spawner has been stopped.
    CurrentGroundPattern()->navMeshSurface->Build();
}

}  // namespace Vostrel
