#include "engine/storage/stored_file.h"

#include <algorithm>
#include <utility>

#include "engine/assets/json.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/world.h"
#include "platform/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t MAX_SIZE = 1 << 18;

/// None for a file too big to be a record, which is then damaged.
std::optional<std::string> ReadSmallFile(const fs::path& file) {
    std::error_code unknown;
    return file_size(file, unknown) <= MAX_SIZE ? ReadWholeFile(file) : std::nullopt;
}

bool IsThere(const fs::path& path) {
    std::error_code unknown;
    return exists(symlink_status(path, unknown));
}

/// What a file holds, read as `bytes`: none when there is none. One that cannot be read as a record holds what no
/// record is.
std::optional<std::string> Snapshot(const fs::path& file, const std::optional<std::string>& bytes) {
    if (!IsThere(file)) return std::nullopt;
    return bytes.value_or(std::string(1, '\0'));
}

std::optional<std::string> Snapshot(const fs::path& file) { return Snapshot(file, ReadSmallFile(file)); }

/// A file that this copy left so, or that has gone since, as when the whole folder was removed.
bool IsGoneOrAsLeft(const fs::path& file, const std::optional<std::string>& left) {
    const std::optional<std::string> now = Snapshot(file);
    return !now || now == left;
}

/// A copy that cannot be written costs nothing until the file itself is damaged. Whether it holds those bytes now.
bool KeepCopy(const fs::path& copy, const std::string& bytes) {
    try {
        if (ReadWholeFile(copy) != bytes) ReplaceFile(copy, bytes);
        return true;
    } catch (const std::system_error& failure) {
        Log::Warning("could not write {}: {}", copy.string(), failure.code().message());
        return false;
    }
}

/// Why this program writes nothing more: the folder is another's now.
std::error_code TakenOver() {
    struct Category : std::error_category {
        const char* name() const noexcept override { return "data folder"; }
        std::string message(int) const override { return "another copy of the game has taken the data folder"; }
    };
    static const Category category;
    return {1, category};
}

}  // namespace

StoredFile::StoredFile(std::string name)
    : name(std::move(name)), path(Settings().dataFolder / this->name), spare(path.string() + ".spare") {}

bool StoredFile::Load(const Reader& read) {
    const bool mayWrite = MayWrite();
    loaded = true;
    // What the last write missed is newer than the file, and goes with the next write that works.
    if (!mayWrite || failure) return ReadOwn(read);
    lost = false;
    immovable = {};
    content = Value::Of(Value::Kind::Record);
    const std::optional<std::string> bytes = ReadSmallFile(path);
    onDisk = Snapshot(path, bytes);
    spareOnDisk = Snapshot(spare);
    if (!IsThere(path)) return false;
    std::string fault = TryRead(bytes, read);
    if (fault.empty()) {
        KeepSpare(WriteJson(content));
        return true;
    }
    std::ranges::replace(fault, '\n', ' ');
    const std::string whereKept = SetAside();
    const bool recovered = TryRead(ReadSmallFile(spare), read).empty();
    Log::Error("{} is damaged ({}). {} Going on from {}.", name, fault, whereKept,
               recovered ? "the last good one" : "a fresh one");
    lost = !recovered;
    if (recovered && !immovable) PromoteSpare();
    return recovered;
}

/// A rename needs no room: on a full disk the next start would else find no file, and begin afresh.
void StoredFile::PromoteSpare() {
    std::error_code leftToWrite;
    rename(spare, path, leftToWrite);
    onDisk = Snapshot(path);
    spareOnDisk = Snapshot(spare);
    Write();
}

void StoredFile::KeepSpare(const std::string& bytes) { spareOnDisk = KeepCopy(spare, bytes) ? bytes : Snapshot(spare); }

/// Both gone, as when the folder was removed, is no sign of another copy.
bool StoredFile::IsAsLeft() const {
    return !loaded || (IsGoneOrAsLeft(path, onDisk) && IsGoneOrAsLeft(spare, spareOnDisk));
}

/// If this copy took the folder late, a file or spare that another has written since this one last read or wrote it
/// makes the folder the other's.
bool StoredFile::MayWrite() const {
    return FolderLock::MayWrite(Settings().dataFolder, [this] { return IsAsLeft(); });
}

/// This copy's record came from its own reads and writes, and so is good.
bool StoredFile::ReadOwn(const Reader& read) const {
    Reading reading{.file = name};
    read(Source{content, reading});
    return true;
}

std::string StoredFile::TryRead(const std::optional<std::string>& bytes, const Reader& read) {
    if (!bytes) return "it cannot be read";
    try {
        Value record = ParseJson(*bytes, name);
        std::vector<std::string> unknownFields;
        Reading reading{.file = name, .unknownFields = &unknownFields};
        const Source source{record, reading};
        if (source.Expect(Value::Kind::Record)) read(source);
        if (!reading.problems.empty()) return reading.problems.front();
        if (!unknownFields.empty()) {
            const fs::path copy = UnusedName();
            Log::Warning("{}; the file is kept as {}", unknownFields.front(), copy.string());
            KeepCopy(copy, *bytes);
        }
        content = std::move(record);
        return {};
    } catch (const AssetError& fault) {
        return fault.what();
    }
}

fs::path StoredFile::UnusedName() const {
    for (int number = 1;; ++number) {
        fs::path candidate = fmt::format("{}.damaged-{}", path.string(), number);
        if (!IsThere(candidate)) return candidate;
    }
}

std::string StoredFile::SetAside() {
    const fs::path kept = UnusedName();
    std::error_code failure;
    rename(path, kept, failure);
    const bool moved = !IsThere(path);
    immovable = moved ? std::error_code() : failure;
    if (moved) onDisk.reset();
    return failure ? fmt::format("It stays at {}.", path.string()) : fmt::format("It is kept as {}.", kept.string());
}

bool StoredFile::Store(std::string_view key, Value value) {
    content.Set(key, std::move(value));
    return Write();
}

bool StoredFile::CatchUp() { return !failure || Write(); }

/// A folder that cannot be written fails every write in the same way, and one line says so.
bool StoredFile::Write() {
    const std::string bytes = WriteJson(content);
    try {
        if (!MayWrite()) throw std::system_error(TakenOver());
        if (immovable) SetAside();
        if (immovable) throw std::system_error(immovable);
        if (ReadWholeFile(path) != bytes) ReplaceFile(path, bytes);
        onDisk = bytes;
    } catch (const std::system_error& thrown) {
        hasFailed = true;
        const std::error_code earlier = std::exchange(failure, thrown.code());
        if (failure != earlier) Log::Error("could not write {}: {}", path.string(), failure.message());
        return false;
    }
    if (std::exchange(failure, {})) Log::Info("{} is written again", path.string());
    KeepSpare(bytes);
    return true;
}

}  // namespace engine
