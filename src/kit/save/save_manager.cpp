#include "kit/save/save_manager.h"

#include <stdexcept>
#include <utility>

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
    int heldWrites = 0;
    bool isWriteAsked = false;
};

}  // namespace

GameData& SaveManager::currentSave() { return RunState<SaveState>().defaultGameData; }

Event<>& SaveManager::onSaveAction() { return RunState<SaveState>().onSaveAction; }

GameData& SaveManager::LoadGame() {
    LoadDefaultGame();
    return currentSave();
}

SaveManager::OneWrite::OneWrite() { ++RunState<SaveState>().heldWrites; }

SaveManager::OneWrite::~OneWrite() {
    SaveState& state = RunState<SaveState>();
    if (--state.heldWrites > 0 || !std::exchange(state.isWriteAsked, false)) return;
    try {
        SaveGame();
    } catch (const std::exception& fault) {  // a listener's, and the record is written
        Log::Error("after the save: {}", fault.what());
    }
}

bool SaveManager::SaveGame() {
    if (SaveState& state = RunState<SaveState>(); state.heldWrites > 0) return state.isWriteAsked = true;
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
