/*
 * Turns the command line into Options and one mode function, then runs that function in a fresh
 * Session and prints its summary. Parsing ends before the data folder is claimed, so a wrong
 * option or a call for help starts no session. The claim on the folder is held until the session
 * is gone. A run exits with 0 when its mode reached the aim, did not get stuck and left no error
 * line, else with 1.
 */
#include <CLI/CLI.hpp>

#include "engine/storage/folder_lock.h"
#include "playtest/modes.h"

using namespace playtest;

namespace {

using Mode = Outcome (*)(Session&, const Options&);

// A mode that throws leaves the default outcome, whose aim is not reached, and its message becomes
// an error line, so the result is 1.
int Run(Mode mode, const Options& options) {
    Session session(Session::GameSettings(engine::UserDataFolder(), options.seed));
    Outcome outcome;
    try {
        outcome = mode(session, options);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
    // The world goes before the count, so that error lines written while it is torn down are
    // included.
    session.world.reset();
    const int errors = static_cast<int>(session.TakeErrors().size());
    outcome.summary.Add("errors", errors).Add("stuck", outcome.stuck).Print();
    return outcome.aimReached && !outcome.stuck && errors == 0 ? 0 : 1;
}

void AddLookOptions(CLI::App& mode, Options& options) {
    LookOptions& look = options.look;
    mode.add_option("paths", options.paths, "Of models or templates")->required();
    // Commas part the values: two paths with --turn 0,90,180 and --at 0.2,1 ask for 2 x 3 x 2 = 12
    // pictures.
    mode.add_option("--turn", look.turns, "Degrees about the vertical; 180 faces the camera")->delimiter(',');
    mode.add_option("--at", look.moments, "Seconds into the clip, or of the template's life")->delimiter(',');
    mode.add_option("--clip", look.clip, "That the models play");
    mode.add_option("--pitch", look.pitch, "Degrees by which the camera looks down");
    mode.add_option("--span", look.span, "Metres across each picture; by default the subject fills it");
    mode.add_option("--cell", look.cell, "Pixels across each picture")->check(CLI::Range(16, 2048));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    Mode chosen = nullptr;
    CLI::App app("Plays Ombrevale in the data folder as a player would, and prints one JSON object a line.");
    // Set before the modes are added, since they inherit fallthrough: it lets --seed and --shots
    // stand after the mode's name too.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", options.seed, "Of the random generator");
    app.add_option("--shots", options.shots, "Draw, and write pictures into this folder");
    // The callback runs during the parse, after this call has returned, so it holds a copy of
    // mode. One mode is required, so chosen is set once the parse succeeds.
    const auto add = [&](const char* name, Mode mode, const char* description) {
        return app.add_subcommand(name, description)->callback([&chosen, mode] { chosen = mode; });
    };

    add("assets", CheckAssets, "Load and check every file under assets/");
    CLI::App* campaign = add("campaign", PlayCampaign, "Play from the saved level on");
    campaign->add_option("--to-level", options.toLevel, "Stop when this is the saved level")->required();
    campaign->add_option("--style", options.style)->check(CLI::IsMember({"good", "no-upgrades", "idle"}));
    campaign->add_option("--max-attempts", options.maxAttempts, "Give up after this many");
    add("endless", PlayEndless, "Clear waves of the endless mode, lose, and claim")
        ->add_option("--waves", options.waves, "How many to defend")
        ->required();
    add("monkey", MonkeyAround, "Do things at random, and prove that the game can still be played")
        ->add_option("--frames", options.frames, "For how long")
        ->required();
    AddLookOptions(*add("look", Look, "Draw models or templates side by side in look.png"), options);

    CLI::App* tour = add("tour", TakeTour, "Open every screen and popup, from saves of its own");
    tour->add_option("--leg", options.leg, "Only this part of it");
    tour->add_option("--width", options.width, "Of the screen, in pixels")->check(CLI::Range(90, 4096));
    tour->add_option("--height", options.height)->check(CLI::Range(160, 4096));

    CLI11_PARSE(app, argc, argv);
    try {
        const engine::FolderLock claim(engine::UserDataFolder());
        return Run(chosen, options);
    } catch (const engine::AlreadyRunning& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
