/*
 * Plays the endless mode from the home screen to a claimed defeat. PlayEndless first plays the
 * campaign until the save is far enough, then enters the mode, clears the waves asked for with a
 * card after each, loses on purpose and claims the reward. EndlessRun does the single steps by
 * pressing objects found by path and waiting for what should follow. Each step returns false when
 * that fails, and `moving` carries this on, so that no later step is tried.
 */
#include "playtest/endless.h"

#include <algorithm>
#include <array>

#include "endless/cards/mid_wave.h"
#include "endless/run/endless_managers.h"
#include "kit/save/save_manager.h"
#include "platform/scenes.h"
#include "playtest/fight_watch.h"
#include "playtest/habits.h"
#include "playtest/tour/tour.h"

namespace playtest {
namespace {

using namespace EndlessMode;

// Seconds of real time.
constexpr float SETTLE_TIME = 0.8f;
constexpr float GIVE_UP_TIME = 60;  // for a wave that is meant to be lost

// The position is the rank: the earlier a type stands here, the sooner TakeCard picks it. A type
// that is not listed ranks last.
constexpr std::array FAVOURITE_CARDS{UnitType::Melee, UnitType::Range, UnitType::None, UnitType::Barrier};

/// Waits, without a touch, for the wave to end. False when the game gets stuck first.
bool WaitOut(Session& session) {
    // The watch begins anew with each wait, so time spent before it does not count towards being
    // stuck.
    for (FightWatch watch; IsLevelRunning(); session.Step()) {
        if (watch.IsStuck()) return false;
    }
    return true;
}

}  // namespace

int EndlessRun::Wave() { return EndlessGameManager::EndlessInstance->GetCurrentWave(); }

bool EndlessRun::IsLost() { return static_cast<bool>(Tour::Find("EndlessFail")); }

bool EndlessRun::Press(std::string_view path) {
    player.session.Wait(SETTLE_TIME);
    return player.hand.Press(Tour::Find(path));
}

bool EndlessRun::Reach(std::string_view path) {
    return player.session.WaitUntil([path] { return static_cast<bool>(Tour::Find(path)); });
}

bool EndlessRun::Enter() { return player.ReachHome() && Press("EndlessButton") && Reach("EndlessMenu"); }

bool EndlessRun::Start() { return Press("EndlessMenu/Bottom/Beat/Play") && player.session.WaitUntil(IsLevelRunning); }

bool EndlessRun::PlayWave() {
    return player.PlayOut([] { return !IsLevelRunning(); });
}

bool EndlessRun::TakeCard() {
    const Ref<SCR_EndlessMidWave> screen = Scenes::Find<SCR_EndlessMidWave>();
    if (!screen) return false;
    const auto& deal = screen->choosenBonus;
    // Ranks each card by where its type is found in the favourites. A deal of Barrier and Range
    // gives places 3 and 1, so Range wins, and its index in the deal, 1, also picks the button. Of
    // two equal cards the first is taken.
    const auto best = std::ranges::min_element(
        deal, {}, [](const auto& card) { return std::ranges::find(FAVOURITE_CARDS, card.unitType); });
    const Ref<Object> card = screen->upgradeButton.at(best - deal.begin())->Owner();
    player.session.Wait(SETTLE_TIME);
    player.album.Take(fmt::format("wave_{:03}_cards", Wave()));
    // Waits until the card can be pressed, because Hand::Press does nothing to one that is covered
    // or switched off.
    return player.PlayOut([card] { return Hand::CanPress(card); }) && player.hand.Press(card) &&
           player.session.WaitUntil(IsLevelRunning);
}

bool EndlessRun::Lose() {
    const auto waveEnds = [this] {
        // A defence that nothing can beat, or that beats nothing, holds the wave for ever. Retry is hidden in wave 1.
        if (player.session.WaitUntil([] { return !IsLevelRunning(); }, GIVE_UP_TIME)) return true;
        // The result is not needed: if Retry cannot be pressed, WaitOut still waits for the wave
        // to end or for the fight to be stuck.
        Press("HUD/Top/Retry");
        return WaitOut(player.session);
    };
    while (waveEnds()) {
        if (IsLost()) return true;
        // The wave was survived, so the cards are skipped. The next wave must be running before
        // the loop goes round, or waveEnds would take the pause for its end.
        if (!Press("Skip") || !player.session.WaitUntil(IsLevelRunning)) break;
    }
    return false;
}

bool EndlessRun::Claim() { return Press("EndlessFail/Offer/Claim") && Reach("EndlessMenu"); }

bool EndlessRun::Leave() { return Press("EndlessMenu/Top/Back") && Reach("Home") && player.ReachHome(); }

Outcome PlayEndless(Session& session, const Options& options) {
    constexpr int MOST_ATTEMPTS = 20;
    Player player(session, Style::Good, options.shots);
    EndlessRun run(player);
    bool moving = player.Launch();
    // A new player has to earn the full home screen first.
    for (int i = 0; moving && i < MOST_ATTEMPTS; ++i) {
        if (SavedLevel() >= LevelManager::Instance()->MinRealLevel()) break;
        moving = player.PlayAttempt().has_value();
    }
    moving = moving && run.Enter() && run.Start();

    int cleared = 0;
    // The card after the last wave asked for is taken too, and it starts one more: with 3 waves to
    // clear, the fourth is the one to lose. After a defeat in here `moving` stays true, and Lose
    // finds the failure screen already up.
    while (moving && cleared < options.waves) {
        moving = run.PlayWave();
        if (!moving || run.IsLost()) break;
        Line().Add("wave", ++cleared).Add("energy", LevelManager::CurrentEnergy()).Print();
        moving = run.TakeCard();
    }
    moving = moving && run.Lose();
    // Read before Claim leaves the failure screen. A run that got stuck before the mode began
    // reports 0.
    const int reached = EndlessGameManager::IsEndlessModeActive() ? run.Wave() : 0;
    session.Wait(1);
    player.album.Take(moving ? "endless_lost" : "stuck");

    Outcome outcome{.aimReached = cleared >= options.waves, .stuck = !(moving && run.Claim())};
    outcome.summary.Add("wave", reached);
    return outcome;
}

}  // namespace playtest
