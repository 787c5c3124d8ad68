#pragma once

#include <filesystem>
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

private:
    int descriptor = -1;
};

}  // namespace engine
