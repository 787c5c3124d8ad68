/*
 * Holds what the player can do of its own accord, and which of it each style does. A habit checks
 * whether its moment has come, acts through the player's hand or Draw, and returns whether it took
 * the turn. IsAtHome divides the work: MoveOn acts only away from a settled home screen,
 * BuyUpgrade and PressPlay only on one.
 */
#include "playtest/habits.h"

#include <algorithm>
#include <array>

#include "battle/catalogue/unit_data_base.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "meta/upgrades/ui_upgrade_button.h"
#include "platform/scenes.h"
#include "platform/ui_canvas.h"
#include "playtest/tactics.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "tutorials/steps/tutorial_hints.h"
#include "tutorials/steps/tutorial_screen.h"

namespace playtest {
namespace {

/// The names of the objects that lead on from a popup or screen, the most wanted first.
constexpr std::array<std::string_view, 8> WAYS_ON{"Collect", "Continue", "NoThanks", "Later",
                                                  "Equip",   "Ok",       "Close",    "Back"};

/// Far more than a visit home buys in the campaign. Once rewards stand at the float limit every upgrade is affordable
/// for ever, and the rest waits for the next visit.
constexpr int MOST_UPGRADES_A_VISIT = 100;

Ref<Screen_Upgrade> Home() { return UIManager::Instance()->Screens().upgradeScreen; }

/// Traces the stroke, and once more beside it when that was not enough. Says whether the overlay was content.
bool Trace(Player& player, const StrokeHint& hint) {
    constexpr float PATIENCE = 1;  // seconds
    const Area band = hint.Get<Rect>()->ScreenArea();
    // The first stroke runs along the middle of the band, the second along its edge: for a band
    // from 100 to 140 in y, at 120 and then at 140. The hint has a second after each to stop
    // running.
    for (const float y : {band.Center().y, band.max.y}) {
        player.hand.Drag({band.min.x, y}, {band.max.x, y});
        if (player.session.WaitUntil([&hint] { return !hint.IsRunning(); }, PATIENCE)) return true;
    }
    return false;
}

}  // namespace

std::vector<Player::Habit> HabitsOf(Style style) {
    std::vector<Player::Habit> habits{MoveOn, FollowLesson};
    if (style != Style::Idle) habits.insert(habits.end(), {Defend, EndStandOff});
    if (style == Style::Good) habits.emplace_back(BuyUpgrade);
    habits.emplace_back(PressPlay);
    return habits;
}

// A popup over Play makes this false even while the home screen is up, which lets MoveOn close it.
bool IsAtHome() { return Home()->IsWellDisplayed && Hand::CanPress(Home()->continueButton->Owner()); }

bool MoveOn(Player& player) {
    if (IsAtHome()) return false;
    const std::vector<Ref<Object>> buttons = Hand::Pressables();
    // The order of the names outranks what is in front: with Close before Continue on the screen,
    // Continue is pressed. Among buttons of one name the frontmost is taken.
    for (const std::string_view name : WAYS_ON) {
        const auto button = std::ranges::find(buttons, name, [](Ref<Object> object) { return object->name; });
        if (button != buttons.end()) return player.hand.Press(*button);
    }
    return false;
}

bool FollowLesson(Player& player) {
    const std::vector<Ref<TutorialScreen>> overlays = Scenes::FindAll<TutorialScreen>();
    if (overlays.empty()) return false;
    const Object& overlay = overlays.front()->Owner();
    if (const auto control = overlay.GetInChildren<ControlHint>()) {
        player.hand.Press(control->Owner().Find("Press"));
    } else if (const auto stroke = overlay.GetInChildren<StrokeHint>(); stroke && stroke->IsRunning()) {
        // An idle player draws only at saved level 1 and otherwise skips the lesson. Skip is also
        // the way out when both strokes fail.
        const bool draws = player.style != Style::Idle || SavedLevel() == 1;
        if (!draws || !Trace(player, *stroke)) player.hand.Press(overlay.Find("Skip"));
    }
    // True even when the overlay shows no hint to act on, so a lesson takes the turn for as long
    // as it is up.
    return true;
}

bool Defend(Player& player) {
    if (!IsLevelRunning()) return false;
    const std::optional<Order> order = ChooseOrder(player.setbacks);
    return order && player.Draw(*order);
}

bool EndStandOff(Player& player) {
    if (!IsLevelRunning()) return false;
    const std::optional<Order> order = BreakStandOff(player.lookout);
    return order && player.Draw(*order);
}

bool BuyUpgrade(Player& player) {
    if (!IsAtHome() || player.upgradesThisVisit >= MOST_UPGRADES_A_VISIT) return false;
    std::vector<Ref<UIUpgradeButton>> cards = Home()->Owner().GetAllInChildren<UIUpgradeButton>();
    // Cards of equal price keep the order in which they were found. With prices 50, 30 and 30, the
    // first 30 is tried, then the second, then the 50.
    std::ranges::stable_sort(
        cards, {}, [](Ref<UIUpgradeButton> card) { return UnitDataBase::Instance()->GetLevelUpPrice(card->unitType); });
    // Stops at the first button that takes the press, so one call buys at most one upgrade.
    const bool bought =
        std::ranges::any_of(cards, [&](auto card) { return player.hand.Press(card->upgradeButton->Owner()); });
    if (bought) ++player.upgradesThisVisit;
    return bought;
}

bool PressPlay(Player& player) {
    if (!IsAtHome()) return false;
    // The picture comes before the press, which leaves this screen. The album keeps one picture
    // for a name, so a level that is tried again keeps its first.
    player.album.Take(fmt::format("level_{:03}_home", SavedLevel()));
    return player.hand.Press(Home()->continueButton->Owner());
}

}  // namespace playtest
