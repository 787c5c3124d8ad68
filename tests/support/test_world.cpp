/*
 * Gives each test a run of the game in a new temporary folder, and clears it away afterwards.
 */
#include "support/test_world.h"

#include <cstdlib>

#include "engine/assets/asset_store.h"
#include "platform/run_state.h"

using namespace platform;

namespace {

engine::WorldSettings TestSettings() {
    std::string folder = std::filesystem::temp_directory_path() / "ombrevale-test-XXXXXX";
    // `mkdtemp` writes the real name over the X's in place.
    if (!mkdtemp(folder.data())) throw std::runtime_error("could not make " + folder);
    engine::WorldSettings settings = playtest::Session::GameSettings(folder, 1);
    settings.assetFolders.insert(settings.assetFolders.begin(), engine::ShareFolder() / "test-assets");
    return settings;
}

}  // namespace

TestWorld::TestWorld() : Session(TestSettings()) {}

TestWorld::~TestWorld() {
    // The world goes first, so that errors from its teardown still reach the check below.
    world.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // With an error code `remove_all` reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    remove_all(dataFolder, ignored);
}

void TestWorld::AddFile(std::string_view path, std::string_view text) { engine::TheAssets().AddFile(path, text); }

Ref<Object> TestWorld::Make(std::string_view json, Ref<Object> parent) {
    return Instantiate(Assets::Load<Template>(AddNumberedFile("templates", json)), parent);
}

Types& TestWorld::KnownTypes() { return RunState<Types>(); }

std::string TestWorld::AddNumberedFile(std::string_view folder, std::string_view json) {
    // One counter serves both folders, so names never repeat within a test. The path goes back
    // without its extension, as `Load` is given it.
    std::string path = fmt::format("{}/test{}", folder, ++fileCount);
    AddFile(path + ".json", json);
    return path;
}
