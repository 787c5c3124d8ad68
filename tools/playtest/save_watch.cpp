/*
 * Compares the save file with the game's own record after each frame and logs where they part.
 * Look runs from the session's afterEachFrame, but holds back until SaveManager has announced its
 * first save action. Parse turns the file into a GameData through the record's own Describe, and
 * WhereTheyDiffer names the first field that disagrees. The text and record last read are kept
 * between frames, so an unchanged file is not parsed again.
 */
#include "playtest/save_watch.h"

#include <fmt/core.h>

#include "engine/assets/json.h"
#include "engine/storage/files.h"
#include "kit/save/save_manager.h"
#include "platform/fields.h"
#include "platform/storage.h"
#include "platform/time.h"
#include "platform/value.h"

namespace playtest {

namespace {

constexpr std::string_view SAVE_FILE = "DefaultGameSave.json", SAVE_KEY = "DefaultGameData";

// Gives nothing for broken JSON, for a missing record and for a record with even one problem in
// its fields, so half-read values are never compared.
std::optional<GameData> Parse(const std::string& bytes) {
    try {
        const Value file = engine::ParseJson(bytes, SAVE_FILE);
        const Value* record = file.Find(SAVE_KEY);
        if (!record) return std::nullopt;
        Reading reading{.file = std::string(SAVE_FILE)};
        const Source source{*record, reading, nullptr, SAVE_KEY};
        GameData save;
        Fields fields(source);
        save.Describe(fields);
        return reading.problems.empty() ? std::optional(save) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<GameData> SaveOnDisk(const std::filesystem::path& dataFolder) {
    const std::optional<std::string> bytes = engine::ReadWholeFile(dataFolder / SAVE_FILE);
    return bytes ? Parse(*bytes) : std::nullopt;
}

std::string WhereTheyDiffer(const GameData& first, const GameData& second) {
    struct Kept {
        std::string_view name;
        double (*of)(const GameData&);
    };
    static constexpr Kept KEPT[] = {
        {"coins", [](const GameData& save) { return save.Coins(); }},
        {"gems", [](const GameData& save) { return save.Gems(); }},
        {"tickets", [](const GameData& save) { return double(save.Tickets()); }},
        {"bomb tokens", [](const GameData& save) { return double(save.NukeTokens()); }},
        {"SWAT tokens", [](const GameData& save) { return double(save.SpecialTokens()); }},
        {"level", [](const GameData& save) { return double(save.Level()); }},
        {"upgrades unlocked", [](const GameData& save) { return double(save.UpgradeUnlocked()); }},
        {"the upgrade lesson's flag", [](const GameData& save) { return double(save.haveCompleteUpgradeTutorial); }},
        {"the retry lesson's flag", [](const GameData& save) { return double(save.haveRetryTutorialLevel); }},
        {"the bomb lesson's flag", [](const GameData& save) { return double(save.haveDoneNukeTutorial); }},
        {"the SWAT lesson's flag", [](const GameData& save) { return double(save.haveDoneSWATTutorial); }},
    };
    // The order of the table decides what is named: when coins and level both differ, only the
    // coins are told.
    for (const Kept& kept : KEPT) {
        if (kept.of(first) != kept.of(second))
            return fmt::format("{} {} and {}", kept.name, kept.of(first), kept.of(second));
    }
    return {};
}

SaveWatch::SaveWatch(Session& session) : dataFolder(session.dataFolder) {
    session.afterEachFrame.Add(this, &SaveWatch::Look);
    SaveManager::onSaveAction().Add(this, [this] { isRead = true; });
}

void SaveWatch::Look() {
    // While writes fail or the folder is taken over, the file may rightly lag behind the game.
    if (!isRead || HasFailedToWrite() || IsTakenOver()) return;
    std::optional<std::string> now = engine::ReadWholeFile(dataFolder / SAVE_FILE);
    if (!now) return;  // nothing saved yet
    // The text is stored even when it does not parse, so a damaged file is parsed once and stays
    // reported as damaged until it changes.
    if (*now != bytes) onDisk = Parse(bytes = std::move(*now));
    const std::string difference = onDisk ? WhereTheyDiffer(*onDisk, SaveManager::currentSave()) : "all: it is damaged";
    if (difference.empty()) {
        told = false;
    } else if (!std::exchange(told, true)) {
        Log::Error("the save on disk differs from the game at the end of frame {}, in {} (on disk, then in play)",
                   Time::FrameCount(), difference);
    }
}

}  // namespace playtest
