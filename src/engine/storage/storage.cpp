/*
 * Keeps preferences and save records as JSON files in the data folder. A call finds its StoredFile
 * in a map held by RunState, made on first use, and reads or changes the record there. Preferences
 * are loaded once, at their first use, while SaveStore::Load loads its file again at each call. A
 * write that works also lets the other files write what they failed to earlier.
 */
#include "platform/storage.h"

#include <algorithm>

#include "engine/storage/folder_lock.h"
#include "engine/storage/stored_file.h"
#include "engine/world.h"
#include "platform/application.h"
#include "platform/run_state.h"

namespace platform {

using engine::StoredFile;

namespace {

constexpr std::string_view PREFERENCES = "preferences";

using StoredFiles = std::map<std::string, StoredFile>;

// The map builds the file in place, since it cannot be copied, and its nodes do not move, so the
// reference outlasts later insertions.
StoredFile& FileNamed(std::string_view file) {
    const std::string name = std::string(file) + ".json";
    return RunState<StoredFiles>().try_emplace(name, name).first->second;
}

/// A write that works shows that the folder takes writes again, so what the others could not write is written too.
bool Written(bool written) {
    if (written) {
        for (auto& entry : RunState<StoredFiles>()) entry.second.CatchUp();
    }
    return written;
}

// What is not text must read as an int, the two kinds that the setters write.
void CheckPreferences(const Source& source) {
    for (std::size_t i = 0; i < source.value.items.size(); ++i) {
        int number = 0;
        if (source.value.items[i].kind != Value::Kind::Text) Read(source[i], number);
    }
}

StoredFile& PreferencesFile() {
    StoredFile& file = FileNamed(PREFERENCES);
    if (!file.IsLoaded()) file.Load(CheckPreferences);
    return file;
}

// A value of the other kind counts as absent, so GetInt on a stored text gives the fallback.
const Value* FindPreference(std::string_view key, Value::Kind kind) {
    const Value* value = PreferencesFile().Content().Find(key);
    return value && value->kind == kind ? value : nullptr;
}

}  // namespace

std::string DataFolder() { return engine::Settings().dataFolder; }

bool HasFailedToWrite() {
    return std::ranges::any_of(RunState<StoredFiles>(), [](auto& entry) { return entry.second.HasFailed(); });
}

bool IsTakenOver() { return engine::FolderLock::IsTakenOver(engine::Settings().dataFolder); }

// Lost preferences do not count. The name compared needs its ".json", as the keys of the map have
// it.
bool HasLostARecord() {
    static const std::string preferences = std::string(PREFERENCES) + ".json";
    return std::ranges::any_of(RunState<StoredFiles>(),
                               [&](auto& entry) { return entry.second.IsLost() && entry.first != preferences; });
}

bool Preferences::Has(std::string_view key) { return PreferencesFile().Content().Find(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
    const Value* value = FindPreference(key, Value::Kind::Number);
    return value ? ToInt(value->number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Value* value = FindPreference(key, Value::Kind::Text);
    return value ? value->text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Written(PreferencesFile().Store(key, Write(value))); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    Written(PreferencesFile().Store(key, Value::OfText(value)));
}

bool SaveStore::Load(std::string_view file, std::string_view key, const Describer& describe) {
    StoredFile& stored = FileNamed(file);
    // On a damaged file this runs a second time, on the spare, so `describe` may be called twice.
    // A missing key is no fault of the file: the reader just returns, and the search below makes
    // the result false.
    const bool good = stored.Load([&](const Source& source) {
        const Value* record = source.value.Find(key);
        if (!record) return;
        const Source named{*record, source.reading, &source, key};
        if (!named.Expect(Value::Kind::Record)) return;
        Fields fields(named);
        describe(fields);
    });
    return good && stored.Content().Find(key);
}

bool SaveStore::Save(std::string_view file, std::string_view key, const Describer& describe) {
    Value record = Value::Of(Value::Kind::Record);
    Fields fields(record);
    describe(fields);
    StoredFile& stored = FileNamed(file);
    // Store writes the whole record, so the keys already on disk must be read first, or this write
    // would drop them.
    if (!stored.IsLoaded()) stored.Load([](const Source&) {});
    return Written(stored.Store(key, std::move(record)));
}

void SaveStore::DeleteFile(std::string_view fileName) {
    std::error_code absent;
    // Only the last part of the name counts, and no ".json" is added here. A failed removal is
    // ignored.
    remove(engine::Settings().dataFolder / std::filesystem::path(fileName).filename(), absent);
}

}  // namespace platform

bool engine::MayWriteInDataFolder() {
    return FolderLock::MayWrite(Settings().dataFolder, [] {
        return std::ranges::all_of(platform::RunState<platform::StoredFiles>(),
                                   [](auto& entry) { return entry.second.IsAsLeft(); });
    });
}
