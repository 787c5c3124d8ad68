#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace engine {

/// Another running program plays on that data folder.
class AlreadyRunning : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Keeps every other program off a data folder until it is destroyed or its process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `AlreadyRunning`. A folder that cannot be locked at all, being impossible to
    /// make or on a file system without locks, is only warned about: the saves report their own failures.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether this program may write a file of the folder now. One that could not be locked at the start, because it
    /// took no writes, is locked as soon as it can be. If another program has locked it in the meantime, or has
    /// changed the file since this one last read or wrote it (`isAsLeft` tells, when given), the folder is the
    /// other's: this one lets go of it and may write nothing more there for the rest of its run, so that it overwrites
    /// no save of the other. True for a folder that this program locked at the start, or that no lock of its covers.
    static bool MayWrite(const std::filesystem::path& folder, const std::function<bool()>& isAsLeft = {});
    /// Whether the folder became another program's after this one had failed to lock it at the start.
    static bool IsTakenOver(const std::filesystem::path& folder);

private:
    static FolderLock* Of(const std::filesystem::path& folder);
    bool HoldsItsFile() const;
    void LockLate();
    void LeaveToAnother();

    std::filesystem::path folder;
    int descriptor = -1;
    bool lockedAtStart = false;
    bool takenOver = false;
};

}  // namespace engine
