/*
 * Reads files whole and replaces them through a draft beside the target that is renamed over it.
 * Failed system calls become exceptions, and the descriptor closes as the exception passes.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace engine {

namespace {

long Checked(long result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(Checked(write(descriptor, bytes.data(), bytes.size())));
    }
    void Sync() const { Checked(fsync(descriptor)); }

private:
    int descriptor;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code failure;
    const auto size = file_size(path, failure);
    if (failure) return {};
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken gives no value; an empty file gives an empty
    // string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path draft = path.string() + ".new";
    try {
        create_directories(path.parent_path());
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        // Must come before the rename, or a power cut could leave the final name on incomplete
        // content.
        file.Sync();
        rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    // The rename is an entry in the folder, so the folder is synced too.
    OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace engine
