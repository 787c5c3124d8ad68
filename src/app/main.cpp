/*
 * Starts the game, or answers one command-line option and exits. With no argument, main gives the
 * engine its folders, a random seed and the function that registers the game's classes, then stays
 * in PlayInWindow until that returns. The exit code is 0 on success, 1 after an exception and 2
 * for an unknown option.
 */
#include <fmt/core.h>

#include <random>
#include <string_view>

#include "app/game_types.h"
#include "engine/window/host.h"
#include "platform/log.h"

namespace {

constexpr std::string_view USAGE = R"(Usage: ombrevale [--help | --version]

Ombrevale: draw barriers, riot police and fire trucks to stop the crowd.

Play with the mouse or a finger. Escape is the back key.
The game is saved in $XDG_DATA_HOME/ombrevale, by default ~/.local/share/ombrevale.
)";

int AnswerOption(std::string_view option) {
    if (option == "--help" || option == "-h") {
        fmt::print("{}", USAGE);
    } else if (option == "--version") {
        fmt::print("Ombrevale {}\n", OMBREVALE_VERSION);
    } else {
        platform::Log::Error("unknown option {}; try --help", option);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Looks at the first argument alone; any further ones are ignored, and no window opens.
        if (argc > 1) return AnswerOption(argv[1]);
        engine::PlayInWindow("Ombrevale",
                             {.assetFolders = {engine::ShareFolder() / "assets"},
                              .dataFolder = engine::UserDataFolder(),
                              .seed = static_cast<int>(std::random_device()()),
                              .registerTypes = Vostrel::RegisterGameTypes},
                             "Boot");
        return 0;
    } catch (const std::exception& failure) {
        platform::Log::Error("{}", failure.what());
        return 1;
    }
}
