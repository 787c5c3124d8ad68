/*
 * Brings up the save and the first scenes on creation, then loads and unloads scenes by name or
 * level number. The loads made here are additive, so map, upgrades and level scenes sit side by
 * side and each is unloaded on its own.
 */
#include "kit/flow/loader.h"

#include "kit/flow/level_generator.h"
#include "kit/save/save_manager.h"
#include "platform/fields.h"

namespace TRAMELGameKit {

namespace {
constexpr std::string_view MAP = "SCN_Map", MAP_MODEL = "SCN_MapModel", UPGRADES = "SCN_Upgrades";
}

void Loader::Describe(Fields& f) { f("_levelGenerator", _levelGenerator); }

void Loader::Created() {
    Singleton::Created();
    // The base step has already asked for a duplicate's destruction, but this function goes on
    // running, so it must leave before loading anything.
    if (!IsInstance()) return;
    LoadSave();
    LoadMapScene();
    LoadLevelWithString(Scenes::NameAt(1), LoadMode::Additive);
}

void Loader::LoadSave() {
    SaveManager::LoadGame();
    SaveManager::NotifyCurrentSaveChange();
}

void Loader::LoadLevelWithString(std::string_view name, LoadMode mode) {
    if (!Scenes::IsLoaded(name)) Scenes::Load(name, mode);
}

void Loader::UnLoadLevelWithString(std::string_view name) { Scenes::Unload(name); }

void Loader::LoadMapScene() {
    LoadLevelWithString(MAP, LoadMode::Additive);
    LoadLevelWithString(MAP_MODEL, LoadMode::Additive);
}

void Loader::LoadUpgradeScene() {
    LoadLevelWithString(UPGRADES, LoadMode::Additive);
    // The map and the upgrades share this model, so unloading either of them leaves it in place
    // until `UnloadMapModel`.
    LoadLevelWithString(MAP_MODEL, LoadMode::Additive);
}

void Loader::UnloadMapScene() { UnLoadLevelWithString(MAP); }
void Loader::UnloadMapModel() { UnLoadLevelWithString(MAP_MODEL); }
void Loader::UnloadUpgradeScene() { UnLoadLevelWithString(UPGRADES); }

void Loader::LoadNextLevel() {
    SaveManager::SaveGame();
    _levelGenerator->LoadNextLevel();
}

void Loader::LoadLevel(int levelNumber) {
    LoadLevelWithString(_levelGenerator->SceneOfLevel(levelNumber), LoadMode::Additive);
}

// Levels that loop to the same scene share it, so either number unloads it.
void Loader::UnloadLevel(int levelNumber) { UnLoadLevelWithString(_levelGenerator->SceneOfLevel(levelNumber)); }

}  // namespace TRAMELGameKit
