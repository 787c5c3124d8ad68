#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "kit/save/game_data.h"
#include "playtest/session.h"

namespace playtest {

/// The record as the save file in that data folder holds it; none while there is no good one.
std::optional<GameData> SaveOnDisk(const std::filesystem::path& dataFolder);

/// The first field of the wallet, the level or the lessons' flags in which two records differ, with both values, as
/// "coins 120 and 90"; empty when they agree.
std::string WhereTheyDiffer(const GameData& first, const GameData& second);

/// Reports, as an error line, a frame at whose end the save file holds another wallet, level or lesson's flag than the
/// game, once the game has read or written its record and while the data folder takes writes. It reads the file again
/// only when it has changed.
class SaveWatch : public Tracked {
public:
    explicit SaveWatch(Session& session);
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

private:
    void Look();

    const std::filesystem::path dataFolder;
    std::string bytes;  // of the file when last read
    std::optional<GameData> onDisk;
    bool isRead = false;  // the record, by the game
    bool told = false;    // of the difference that stands now
};

}  // namespace playtest
