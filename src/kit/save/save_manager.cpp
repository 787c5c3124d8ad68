#include "kit/save/save_manager.h"

#include <stdexcept>

#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/storage.h"

namespace TRAMELGameKit {

namespace {

constexpr std::string_view SAVE_FILE = "DefaultGameSave";
constexpr std::string_view SAVE_KEY = "DefaultGameData";
constexpr std::string_view LEGACY_FILE = "GameSave_v4.s";

struct SaveState {
    GameData defaultGameData;
    Event<> onSaveAction;
};

}  // namespace

GameData& SaveManager::currentSave() { return RunState<SaveState>().defaultGameData; }

Event<>& SaveManager::onSaveAction() { return RunState<SaveState>().onSaveAction; }

GameData& SaveManager::LoadGame() {
    LoadDefaultGame();
    return currentSave();
}

bool SaveManager::SaveGame() {
    const bool saved = SaveDefaultGame();
    if (saved) NotifyCurrentSaveChange();
    return saved;
}

void SaveManager::NotifyCurrentSaveChange() { onSaveAction()(); }

void SaveManager::LoadDefaultGame() {
    GameData loaded;
    const bool found = SaveStore::Load(SAVE_FILE, SAVE_KEY, [&](Fields& f) { (loaded = {}).Describe(f); });
    currentSave() = found ? loaded : GameData();
}

bool SaveManager::SaveDefaultGame() {
    return SaveStore::Save(SAVE_FILE, SAVE_KEY, [](Fields& f) { currentSave().Describe(f); });
}

void SaveManager::ResetSave() {
    currentSave() = {};
    SaveGame();
}

void SaveManager::TryLoadSave() {
    LoadDefaultGame();
    NotifyCurrentSaveChange();
}

void SaveManager::DeleteSave() { SaveStore::DeleteFile(LEGACY_FILE); }

UnitData& SaveManager::GetUnitData(std::string_view name) {
    GameData::UnitTable& units = currentSave().UnitDatas();
    if (const auto found = units.find(name); found != units.end()) return found->second;
    const std::string message = fmt::format("the save has no record of the unit \"{}\"", name);
    Log::Error("{}", message);
    throw std::out_of_range(message);
}

void SaveManager::InitUnitData() {
    for (const char* name : {"UnitRiotPolice", "UnitBarrier", "UnitFireTruck"})
        currentSave().UnitDatas().try_emplace(name);
}

}  // namespace TRAMELGameKit
