/*
 * Lays out a town of consecutive levels and moves play through it. `GenerateLevels` works out from
 * the saved level where the town begins, clears the old town, gives each slot its wave plan and
 * position, and makes the saved level's slot current. From then on `Notify_LevelStart` and
 * `Notify_LevelComplete` lead from slot to slot, and completing the last slot builds a town from
 * the save again.
 */
#include "level/town/town_generator.h"

#include <algorithm>

#include "kit/save/save_manager.h"
#include "level/town/level_handler.h"
#include "level/town/town_profil.h"
#include "level/waves/spawn_data_generator.h"
#include "platform/fields.h"
#include "platform/log.h"

namespace Vostrel {
namespace {

/// The levels before the saved one.
int LevelsWon() { return std::max(SavedLevel(), 1) - 1; }

// Adds as doubles, since a sum of ints could overflow near the top of the range.
int LevelOfSlot(int index, int startLevel) { return ToInt(static_cast<double>(startLevel) + index); }

}  // namespace

void TownGenerator::Describe(Fields& f) {
    f("townLevelCount", townLevelCount).Above(0);
    f("levelPivotPrefab", levelPivotPrefab);
    f("firstLevelPrefab", firstLevelPrefab);
    f("townProfil", townProfil);
    f("frontier", frontier);
    f("spawnGeneratorSettings", spawnGeneratorSettings);
    f("defaultFallbackData", defaultFallbackData);
    f("prebuiltData", prebuiltData);
}

Ref<LevelHandler> TownGenerator::GenerateLevels() {
    ClearGeneration();
    // The integer division finds the town's first level. With 10 slots and a saved level of 13, 12
    // levels are won, so the town starts at 12 / 10 * 10 + 1 = 11, and `EnableFirstPlayLevel`
    // picks slot 12 % 10 = 2, which is level 13.
    const int startLevel = LevelsWon() / townLevelCount * townLevelCount + 1;
    for (int index = 0; index < townLevelCount; ++index) {
        AllLevels.push_back(CreateSlot(index, startLevel));
        AllLevels.back()->Owner().SetActive(false);
        SetSpawnDataToLevel(index, startLevel);
        SetupLevel(index);
    }
    EnableFirstPlayLevel();
    return CurrentLevel;
}

// Destroys every child of this object, so nothing but slots may be kept under it.
void TownGenerator::ClearGeneration() {
    const std::vector<Ref<Object>> slots = Owner().Children();
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) DestroyNow(*slot);
    AllLevels.clear();
    CurrentLevel = nullptr;
}

Ref<LevelHandler> TownGenerator::CreateSlot(int index, int startLevel) {
    const int level = LevelOfSlot(index, startLevel);
    const auto slot = Instantiate(level == 1 ? firstLevelPrefab : levelPivotPrefab, Owner())->Get<LevelHandler>();
    if (level == 1) {
        slot->ForceTownProfil(townProfil);
    } else {
        slot->GenerateLevel(townProfil, {}, index == townLevelCount - 1, level);
    }
    return slot;
}

void TownGenerator::SetSpawnDataToLevel(int index, int startLevel) {
    AllLevels[index]->SetSpawnData(PlanFor(index, startLevel));
}

Spawner::SpawnData TownGenerator::PlanFor(int index, int startLevel) const {
    // The size test comes first, so `front()` is not reached when the list is empty. Three plans,
    // the first of them for level 1, serve slots 0 to 2 of the town that starts at level 1.
    if (index < std::ssize(prebuiltData) && startLevel == prebuiltData.front()->data.level) {
        return prebuiltData[index]->data;
    }
    const int level = LevelOfSlot(index, startLevel);
    // `GenerateData` throws when the drawn duration is too short for even one wave.
    try {
        Spawner::SpawnData plan;
        if (Spawner::SpawnDataGenerator::GenerateData(spawnGeneratorSettings, level, plan)) return plan;
    } catch (const std::runtime_error& failure) {
        Log::Warning("level {} gets the fallback plan: {}", level, failure.what());
    }
    return defaultFallbackData->data;
}

void TownGenerator::SetupLevel(int index) {
    if (index == 0) {
        AllLevels[index]->Owner().SetPosition(Owner().Position());
    } else {
        // The slot before must already be in its final place, which is why the slots are set up in
        // ascending order.
        AllLevels[index]->PlaceLevelAfterAnotherLevel(*AllLevels[index - 1]);
    }
}

void TownGenerator::EnableFirstPlayLevel() {
    CurrentLevelIndex = LevelsWon() % townLevelCount;
    UpdateCurrentLevel();
    // Has to follow `UpdateCurrentLevel`, because `EnableLevel` switches the camera off.
    CurrentLevel->EnableLevelCamera(true);
}

void TownGenerator::UpdateCurrentLevel() {
    LastLevel = CurrentLevel;
    CurrentLevel = AllLevels.at(CurrentLevelIndex);
    CurrentLevel->EnableLevel();
    MoveFrontierToCurrent();
}

void TownGenerator::MoveFrontierToCurrent() { frontier->SetPosition(CurrentLevel->frontierPosition->Position()); }

void TownGenerator::Notify_LevelStart() {
    // The slot just won has stayed active until now. Slot 0 has none before it.
    if (CurrentLevelIndex > 0) AllLevels[CurrentLevelIndex - 1]->DisableLevel();
    CurrentLevel->StartSpawner();
}

void TownGenerator::Notify_LevelComplete() {
    CurrentLevel->StopSpawner();
    if (CurrentLevelIndex < townLevelCount - 1) {
        ++CurrentLevelIndex;
        UpdateCurrentLevel();
    } else {
        // The new town follows from the save, which must hold the next level by now: with 10
        // slots, a save still at 10 would give levels 1 to 10 again, and 11 gives the town that
        // starts at 11.
        GenerateLevels();
    }
}

// Needs a built town, as `CurrentLevel` is null after `ClearGeneration`.
LevelHandler& CurrentSlot() { return *TownGenerator::Instance()->CurrentLevel; }

}  // namespace Vostrel
