/*
 * Keeps one player record for the run and moves it to and from the save file. During a frame
 * SaveGame only sets a flag, and the callback at the frame's end writes the record and raises
 * onSaveAction. Loading and resetting assign into the same object, so references to the record
 * itself stay valid.
 */
#include "kit/save/save_manager.h"

#include <stdexcept>
#include <utility>

#include "platform/frame_end.h"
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
    bool isWriteAsked = false;  // by this frame
};

bool WriteSave() {
    // Cleared before the write, so that a save asked for by a listener of onSaveAction is not
    // wiped out.
    RunState<SaveState>().isWriteAsked = false;
    const bool saved = SaveManager::SaveDefaultGame();
    if (saved) SaveManager::NotifyCurrentSaveChange();
    return saved;
}

// The first run clears the flag and later ones find nothing to do, so three requests in one frame
// give one write.
void WriteAskedSave() {
    if (RunState<SaveState>().isWriteAsked) WriteSave();
}

}  // namespace

GameData& SaveManager::currentSave() { return RunState<SaveState>().defaultGameData; }

Event<>& SaveManager::onSaveAction() { return RunState<SaveState>().onSaveAction; }

GameData& SaveManager::LoadGame() {
    LoadDefaultGame();
    return currentSave();
}

bool SaveManager::SaveGame() {
    if (!IsFrameUnderway()) return WriteSave();
    RunState<SaveState>().isWriteAsked = true;
    AtFrameEnd(&WriteAskedSave);
    return true;
}

void SaveManager::NotifyCurrentSaveChange() { onSaveAction()(); }

void SaveManager::LoadDefaultGame() {
    WriteAskedSave();  // what this frame changed before the load is not lost to it
    GameData loaded;
    // The record is reset at the start of each description, so nothing from an earlier pass can
    // remain in it.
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

// The reference points into the unit table, which a load or reset replaces, so fetch it again
// afterwards.
UnitData& SaveManager::GetUnitData(std::string_view name) {
    GameData::UnitTable& units = currentSave().UnitDatas();
    if (const auto found = units.find(name); found != units.end()) return found->second;
    const std::string message = fmt::format("the save has no record of the unit \"{}\"", name);
    Log::Error("{}", message);
    throw std::out_of_range(message);
}

void SaveManager::InitUnitData() {
    // A missing unit starts at level 1 with the name "empty"; an existing record keeps its
    // progress.
    for (const char* name : {"UnitRiotPolice", "UnitBarrier", "UnitFireTruck"})
        currentSave().UnitDatas().try_emplace(name);
}

}  // namespace TRAMELGameKit
