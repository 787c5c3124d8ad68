#pragma once

#include <string_view>

#include "kit/save/game_data.h"

namespace TRAMELGameKit {

/// Holds the player's record for the whole run, and reads and writes the save file.
class SaveManager {
public:
    /// Always the same object: a load or reset replaces its content and keeps its listeners.
    static GameData& currentSave();
    static Event<>& onSaveAction();

    /// The saved record; a fresh one when there is none.
    static GameData& LoadGame();
    /// Within a frame, asks for the record to be written once at the frame's end, so that all that one frame changes
    /// reaches the disk together, and answers true. Between frames it writes at once, and answers false, with an error
    /// line, when the file could not be written.
    static bool SaveGame();
    static void NotifyCurrentSaveChange();
    static void LoadDefaultGame();
    static bool SaveDefaultGame();
    static void ResetSave();
    static void TryLoadSave();
    /// Removes the save file of older versions, never the current one.
    static void DeleteSave();

    /// Logs and throws for a name without a record.
    static UnitData& GetUnitData(std::string_view name);
    /// Adds the records of the three drawable units where they are missing.
    static void InitUnitData();
};

/// The campaign level that the player is at, from 1.
inline int SavedLevel() { return SaveManager::currentSave().Level(); }

}  // namespace TRAMELGameKit
