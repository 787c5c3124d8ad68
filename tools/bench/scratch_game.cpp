/*
 * Runs the game in a temporary folder named after the process id, so that benchmarks running side
 * by side keep apart.
 */
#include "scratch_game.h"

#include <unistd.h>

#include "kit/save/save_manager.h"
#include "playtest/tour/tour.h"

namespace bench {
namespace {

std::filesystem::path ScratchFolder() {
    return std::filesystem::temp_directory_path() / fmt::format("ombrevale-bench-{}", getpid());
}

}  // namespace

ScratchGame::ScratchGame() : Session(GameSettings(ScratchFolder(), 1)) {}

ScratchGame::~ScratchGame() {
    // The world goes before the folder it works in.
    world.reset();
    std::filesystem::remove_all(dataFolder);
}

void ScratchGame::SaveAt(int level) {
    playtest::MakeVeteran(SaveManager::currentSave(), level);
    // Saved before the restart, which drops the present run.
    SaveManager::SaveGame();
    Restart();
}

void ScratchGame::Check(benchmark::State& state) {
    if (!TakeErrors().empty()) state.SkipWithError("errors were logged");
}

}  // namespace bench
