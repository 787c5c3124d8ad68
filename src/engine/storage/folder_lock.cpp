#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace engine {

namespace {

constexpr const char* LOCK_FILE = "running.lock";

/// The kernel drops the lock when its descriptor closes, so a killed game leaves no stale lock. The file stays empty.
std::error_code Lock(const std::filesystem::path& folder, int& descriptor) {
    std::error_code failure;
    create_directories(folder, failure);
    if (failure) return failure;
    // Not inherited, or a page opened in a browser would keep the folder locked after the game has ended.
    descriptor = open((folder / LOCK_FILE).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return {errno, std::generic_category()};
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return {};
    failure.assign(errno, std::generic_category());
    close(std::exchange(descriptor, -1));
    return failure;
}

/// A lock is taken before the world that writes, and let go after it, so the locks are not run state.
std::vector<FolderLock*>& Locks() {
    static std::vector<FolderLock*> locks;
    return locks;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder(folder) {
    const std::error_code failure = Lock(folder, descriptor);
    if (failure == std::errc::operation_would_block) {
        throw AlreadyRunning("the game is already running on " + folder.string());
    }
    if (failure) platform::Log::Warning("could not lock {}: {}", folder.string(), failure.message());
    lockedAtStart = !failure;
    Locks().push_back(this);
}

FolderLock::~FolderLock() {
    std::erase(Locks(), this);
    if (descriptor >= 0) close(descriptor);
}

FolderLock* FolderLock::Of(const std::filesystem::path& folder) {
    const auto found = std::ranges::find_if(Locks(), [&](const FolderLock* lock) { return lock->folder == folder; });
    return found == Locks().end() ? nullptr : *found;
}

bool FolderLock::MayWrite(const std::filesystem::path& folder, const std::function<bool()>& isAsLeft) {
    FolderLock* lock = Of(folder);
    if (!lock || lock->lockedAtStart) return true;
    if (!lock->takenOver && !lock->HoldsItsFile()) lock->LockLate();
    // Asked at every write, also once locked: another program may have come and gone before the lock, and have
    // changed a file that this one writes only later.
    if (!lock->takenOver && isAsLeft && !isAsLeft()) lock->LeaveToAnother();
    return !lock->takenOver;
}

/// A folder removed and made again has a new lock file, which another program could take. A lock file that cannot be
/// looked at now is no sign of that.
bool FolderLock::HoldsItsFile() const {
    if (descriptor < 0) return false;
    struct stat there = {};
    if (stat((folder / LOCK_FILE).c_str(), &there) != 0) return errno != ENOENT && errno != ENOTDIR;
    struct stat held = {};
    return fstat(descriptor, &held) == 0 && held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

/// Tried before each write until it works, which costs little beside the write itself. The lock held so far is kept
/// until a new one is taken.
void FolderLock::LockLate() {
    int fresh = -1;
    const std::error_code failure = Lock(folder, fresh);
    if (failure == std::errc::operation_would_block) return LeaveToAnother();
    if (failure) return;
    if (descriptor >= 0) close(descriptor);
    descriptor = fresh;
    platform::Log::Info("{} is locked now", folder.string());
}

/// The other program may start again on its folder.
void FolderLock::LeaveToAnother() {
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
    takenOver = true;
}

bool FolderLock::IsTakenOver(const std::filesystem::path& folder) {
    const FolderLock* lock = Of(folder);
    return lock && lock->takenOver;
}

}  // namespace engine
