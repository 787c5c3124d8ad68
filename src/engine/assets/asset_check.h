#pragma once

#include <filesystem>

namespace engine {

/// Loads every file under one of the world's asset folders, logs each fault as an error, and counts the files.
/// A file that others extend or place is checked as part of them.
int CheckAssets(const std::filesystem::path& folder);

}  // namespace engine
