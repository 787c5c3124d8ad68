#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Whatever happens, the file afterwards has its old content or the new, and on return the new is on the disk.
/// Makes the folder if need be. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
