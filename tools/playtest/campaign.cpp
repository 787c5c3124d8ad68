/*
 * Plays campaign levels, one attempt after another, until the save reaches the target level, the
 * attempts run out or the game gets stuck. Each finished attempt prints a line, and the totals go
 * into the outcome.
 */
#include "kit/save/save_manager.h"
#include "playtest/modes.h"
#include "playtest/player.h"

namespace playtest {
namespace {

Style StyleNamed(std::string_view name) {
    if (name == "idle") return Style::Idle;
    return name == "no-upgrades" ? Style::NoUpgrades : Style::Good;
}

}  // namespace

Outcome PlayCampaign(Session& session, const Options& options) {
    Player player(session, StyleNamed(options.style), options.shots);
    bool stuck = !player.Launch();
    int attempts = 0;
    int losses = 0;
    while (!stuck && SavedLevel() < options.toLevel && attempts < options.maxAttempts) {
        const std::optional<Attempt> attempt = player.PlayAttempt();
        stuck = !attempt;
        // An attempt that got stuck has no result, so it is neither counted nor printed.
        if (stuck) break;
        ++attempts;
        if (!attempt->won) ++losses;
        Line().Add("level", attempt->level).Add("won", attempt->won).Add("seconds", attempt->seconds).Print();
    }
    if (stuck) player.album.Take("stuck");

    // The level is read from the save, so a save that already stands at the target reaches the aim
    // with no attempt.
    Outcome outcome{.aimReached = SavedLevel() >= options.toLevel, .stuck = stuck};
    outcome.summary.Add("level", SavedLevel()).Add("attempts", attempts).Add("losses", losses);
    outcome.summary.Add("hash", fmt::format("{:016x}", player.Hash()));
    return outcome;
}

}  // namespace playtest
