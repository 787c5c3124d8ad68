#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/log.h"

namespace engine {

namespace {

/// The kernel drops the lock when its descriptor closes, so a killed game leaves no stale lock. The file stays empty.
std::error_code Lock(const std::filesystem::path& folder, int& descriptor) {
    std::error_code failure;
    create_directories(folder, failure);
    if (failure) return failure;
    // Not inherited, or a page opened in a browser would keep the folder locked after the game has ended.
    descriptor = open((folder / "running.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return {errno, std::generic_category()};
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return {};
    failure.assign(errno, std::generic_category());
    close(std::exchange(descriptor, -1));
    return failure;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::error_code failure = Lock(folder, descriptor);
    if (failure == std::errc::operation_would_block) {
        throw AlreadyRunning("the game is already running on " + folder.string());
    }
    if (failure) platform::Log::Warning("could not lock {}: {}", folder.string(), failure.message());
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace engine
