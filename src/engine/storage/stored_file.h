#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/fields.h"

namespace engine {

/// A JSON record in the data folder, with a spare copy of its last good content beside it.
class StoredFile {
public:
    /// Takes what it needs from the record, and refuses what is wrong with it.
    using Reader = std::function<void(const platform::Source&)>;

    explicit StoredFile(std::string name);
    StoredFile(const StoredFile&) = delete;

    /// Whether there was a good record. A damaged file is set aside, with an error line, and the spare one is read.
    /// Where this copy may write no more, the file is another's: it is left alone, and the record this copy holds is
    /// read instead. So it is while the last write failed: the record holds what the file lacks.
    bool Load(const Reader& read);
    /// Writes the whole record with one key changed. False when that fails, with an error line unless the last write
    /// failed in the same way.
    bool Store(std::string_view key, platform::Value value);
    /// Writes what the last write failed to. False when that fails again.
    bool CatchUp();

    bool IsLoaded() const { return loaded; }
    /// Whether the file and its spare hold what this copy last read or wrote there, or have gone.
    bool IsAsLeft() const;
    /// Whether any write of this run has failed.
    bool HasFailed() const { return hasFailed; }
    /// Whether the last load found the file damaged and its spare copy no better, and began afresh. The damaged file
    /// stays in the data folder.
    bool IsLost() const { return lost; }
    const platform::Value& Content() const { return content; }

private:
    bool MayWrite() const;
    bool ReadOwn(const Reader& read) const;
    /// The first thing wrong with those bytes of a file; empty when they have become the content.
    std::string TryRead(const std::optional<std::string>& bytes, const Reader& read);
    std::filesystem::path UnusedName() const;
    std::string SetAside();
    void PromoteSpare();
    void KeepSpare(const std::string& bytes);
    bool Write();

    std::string name;
    std::filesystem::path path, spare;
    platform::Value content = platform::Value::Of(platform::Value::Kind::Record);
    // What `path` and `spare` held when this copy last read or wrote them; none for no file.
    std::optional<std::string> onDisk, spareOnDisk;
    bool loaded = false;
    bool hasFailed = false;
    bool lost = false;
    std::error_code failure;    // of the last write
    std::error_code immovable;  // why a damaged file is still at `path`, where nothing may be written until it is moved
};

/// Whether this program may write in the data folder now, by the rule of `FolderLock::MayWrite` over every record of
/// the save store: for a file that is none of them, such as the event log.
bool MayWriteInDataFolder();

}  // namespace engine
