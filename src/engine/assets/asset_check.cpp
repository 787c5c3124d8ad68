/*
 * Checks a folder in two passes: the first surveys the files, listing asset paths and making the
 * store resolve what they extend, and the second builds or loads what was listed. The order
 * matters, because the store knows which assets others build on only after the whole survey. Each
 * step catches its own `AssetError`, so a broken file is logged and the rest are still checked.
 */
#include "engine/assets/asset_check.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/assets/object_builder.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace engine {

namespace {

bool IsScene(std::string_view path) { return path.starts_with("scenes/"); }

bool IsTree(std::string_view path) { return IsScene(path) || path.starts_with("templates/"); }

std::vector<std::string> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

/// Lists the assets of a file, and has the store learn what they build on.
void Survey(std::filesystem::path file, std::vector<std::string>& paths) {
    if (file.extension() != ".json") {
        // An extension with no registered type is passed over without a fault, though the file
        // still counts in the total.
        if (RunState<Types>().Find(file.extension().string())) paths.push_back(file);
        return;
    }
    const std::string path = file.replace_extension();
    const Value* library = TheAssets().Document(path).Find("library");
    // Library keys "a" and "b" in data/x.json give data/x#a and data/x#b. Without a library, the
    // single empty entry runs the loop once for the file itself.
    for (const std::string& entry : library ? library->keys : std::vector<std::string>(1)) {
        const std::string asset = library ? fmt::format("{}#{}", path, entry) : path;
        IsTree(path) ? TheAssets().Tree(asset) : TheAssets().Record(asset);
        paths.push_back(asset);
    }
}

void Check(const std::string& path) {
    if (IsScene(path)) {
        Reading reading{path + ".json"};
        BuildScene(TheAssets().Tree(path), reading);
        ThrowProblems(reading);
    } else if (!TheAssets().IsBuiltOn(path)) {
        TheAssets().Load(path);
    }
}

void LogFaults(const Action& step) {
    try {
        step();
    } catch (const AssetError& faults) {
        Log::Error("{}", faults.what());
    }
}

}  // namespace

int CheckAssets(const std::filesystem::path& folder) {
    const std::vector<std::string> files = FilesUnder(folder);
    std::vector<std::string> paths;
    for (const std::string& file : files) LogFaults([&] { Survey(file, paths); });
    for (const std::string& path : paths) LogFaults([&] { Check(path); });
    return static_cast<int>(files.size());
}

}  // namespace engine
