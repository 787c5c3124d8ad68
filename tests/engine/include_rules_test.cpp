/*
 * Checks which folders of the source tree may include which others. The test walks every regular
 * file under SOURCE_FOLDER, picks the lines that start with #include, and asks MayInclude whether
 * the file's top folder may name that header.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

const std::set<std::string> GAME_FOLDERS{"kit", "battle", "bridge", "level", "screens", "meta", "tutorials", "endless"};

bool IsStandardOrShared(const std::string& header) {
    return header.find_first_of("./") == std::string::npos || header.starts_with("glm/") || header.starts_with("fmt/");
}

// The first rule that fits decides, so their order matters: playtest, bench, support and ".." are
// refused before app gets its pass for the rest. A <glm/vec3.hpp> in level is allowed, while
// "level/map.h" in platform falls through to the last line and is refused.
bool MayInclude(const std::string& folder, const std::string& header, bool isLibrary) {
    const std::string from = header.substr(0, header.find('/'));
    if (from == "app") return folder == "app";
    if (from == "playtest" || from == "bench" || from == "support" || from == "..") return false;
    if (folder == "app") return true;
    if (folder == "engine") return !GAME_FOLDERS.contains(from);
    if (isLibrary) return IsStandardOrShared(header) || header == "cxxabi.h";
    return from == "platform" || (folder != "platform" && GAME_FOLDERS.contains(from));
}

}  // namespace

TEST(IncludeRules, TheGameSeesOnlyThePlatformAndTheEngineNeverSeesTheGame) {
    int includes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path path = entry.path().lexically_relative(SOURCE_FOLDER);
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with("#include")) continue;
            const auto open = line.find_first_of("<\"");
            if (open == std::string::npos) continue;  // a library that names its headers by macros
            const std::string header = line.substr(open + 1, line.find_first_of(">\"", open + 1) - open - 1);
            EXPECT_TRUE(MayInclude(*path.begin(), header, line[open] == '<')) << path << " includes " << header;
            ++includes;
        }
    }
    // Without this an empty source folder would pass, having nothing to refuse.
    EXPECT_GT(includes, 0);
}
