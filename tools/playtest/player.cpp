/*
 * Plays the game by looking, choosing one habit and touching the screen. Act is one such turn;
 * PlayUntil repeats it up to a limit of real time, and PlayOut until a FightWatch finds the game
 * stuck. PlayAttempt joins the two, the first for the menus and the second for the level, and
 * Launch has to have brought up the game before them. The habits do their work through Select and
 * Draw.
 */
#include "playtest/player.h"

#include <algorithm>
#include <bit>

#include "battle/units/unit.h"
#include "kit/save/save_manager.h"
#include "level/drawing/main_character.h"
#include "level/drawing/unit_selector.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "platform/time.h"
#include "platform/ui_controls.h"
#include "playtest/fight_watch.h"
#include "playtest/habits.h"
#include "playtest/tactics.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/ui_unit_shop_reforged.h"
#include "screens/loading/loading_screen.h"

namespace playtest {
namespace {

// Seconds of real time.
constexpr float REACTION_TIME = 0.3f;
constexpr float MENU_PATIENCE = 120;

bool IsFighting() {
    return std::ranges::count_if(Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy), &Unit::TargetInRange) >= 2;
}

}  // namespace

bool IsLevelRunning() { return LevelManager::Instance()->IsLevelStarted; }

Player::Player(Session& session, Style style, std::filesystem::path shotsFolder)
    : session(session), style(style), hand(session), album(std::move(shotsFolder)), habits(HabitsOf(style)) {}

bool Player::Launch() {
    session.LoadScene("Boot");
    session.Wait(0.6f);
    album.Take("loading");
    const Ref<Object> overlay = LoadingScreen::Instance()->Owner().Find("Screen");
    // Both are needed: the screens have to exist, and the loading overlay has to be gone from in
    // front of them.
    return session.WaitUntil([overlay] { return UIManager::Instance() && !overlay->IsActiveInScene(); });
}

std::optional<Attempt> Player::PlayAttempt() {
    if (!PlayUntil(IsLevelRunning, MENU_PATIENCE)) return std::nullopt;
    const int level = SavedLevel();
    const float start = Time::RealNow();
    const auto picture = [&](const char* moment) { album.Take(fmt::format("level_{:03}_{}", level, moment)); };

    const auto isOver = [&] {
        if (Time::RealNow() > start + 2) picture("start");
        if (IsFighting()) picture("fight");
        return !IsLevelRunning();
    };
    if (!PlayOut(isOver)) return std::nullopt;
    // The level was read before the fight, so a win shows as a higher saved level: 7 before and 8
    // after is won, 7 and 7 is lost.
    const Attempt attempt{level, SavedLevel() > level, Time::RealNow() - start};
    setbacks = attempt.won ? 0 : setbacks + 1;
    session.Wait(1);
    picture(attempt.won ? "won" : "lost");
    return attempt;
}

bool Player::ReachHome() { return PlayUntil(IsAtHome, MENU_PATIENCE); }

bool Player::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the deadline and before any touch, so one that already holds
    // succeeds at once. The deadline is looked at only between turns, and a long turn may overrun
    // it.
    for (const float end = Time::RealNow() + seconds; !condition(); Act()) {
        if (Time::RealNow() > end) return false;
    }
    return true;
}

bool Player::PlayOut(const std::function<bool()>& condition) {
    for (FightWatch watch; !condition(); Act()) {
        if (watch.IsStuck()) return false;
    }
    return true;
}

void Player::Act() {
    Remember();
    lookout.Look();
    if (IsLevelRunning()) upgradesThisVisit = 0;
    // At most one habit acts in a turn, so their order decides what comes first.
    for (const Habit& habit : habits) {
        if (habit(*this)) break;
    }
    const bool wasRunning = IsLevelRunning();
    // Ends early when a level starts or stops, so that the caller's condition sees the change
    // without the rest of the pause.
    session.WaitUntil([wasRunning] { return IsLevelRunning() != wasRunning; }, REACTION_TIME);
}

bool Player::Select(UnitType type) {
    const UnitSelector& selector = *GameManager::Instance()->GetMainCharacter()->unitSelector;
    // A unit that is already picked needs no touch.
    if (selector.selectedUnit && selector.selectedUnitType == type) return true;
    const auto& cards = UIManager::Instance()->UnitShopUI()->toggles;
    const auto card = std::ranges::find(cards, type, &ToggleData::unitType);
    return card != cards.end() && hand.Press(card->unitShopToggle->toggle->Owner());
}

bool Player::Draw(const Order& order) {
    if (!Select(order.type)) return false;
    hand.Stroke(order.from, order.to);
    return true;
}

void Player::Remember() {
    // Mixes into the hash of the earlier looks, so both the order and the history count. The
    // product wraps at 64 bits, and bit_cast accepts only numbers of 32 bits. Positions go in bit
    // for bit, so the least shift of a unit tells.
    const auto mix = [this](auto number) { hash = (hash ^ std::bit_cast<std::uint32_t>(number)) * 1099511628211u; };
    mix(LevelManager::CurrentEnergy());
    for (const UnitOwner side : {UnitOwner::Ally, UnitOwner::Enemy}) {
        for (const Ref<Unit>& unit : Unit::GetUnitsOfType(UnitType::All, side)) {
            mix(unit->Position().x);
            mix(unit->Position().z);
        }
    }
}

}  // namespace playtest
