/*
 * Runs the legs of the tour one after another and gives them the means to find, press, scroll and
 * photograph what is on the screen. TakeTour opens a session of its own and hands each chosen leg
 * to Walk, which turns an exception into a log line and a picture, so that the next leg still
 * runs. A leg begins with StartAt or BootAt, both built on PrepareSave, which writes a fresh save.
 * Nearly everything after that rests on Find, polled by the session's WaitUntil, with Require
 * throwing when time runs out.
 */
#include "playtest/tour/tour.h"

#include <limits>
#include <stdexcept>

#include "kit/save/save_manager.h"
#include "meta/plane/bonus_plane.h"
#include "platform/camera.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"

namespace playtest {
namespace {

struct Leg {
    std::string_view name;
    void (*walk)(Tour&);
};

// A leg runs only if it is listed here. The name is what `options.leg` is compared with, and it
// also names the picture of a stuck leg.
constexpr Leg LEGS[] = {
    {"first_steps", TourFirstSteps},
    {"home", TourHome},
    {"new_enemies", TourNewEnemies},
    {"results", TourResults},
    {"upgrades", TourUpgrades},
    {"shop", TourShop},
    {"barracks", TourBarracks},
    {"offers", TourOffers},
    {"endless", TourEndless},
    {"daily_reward", TourDailyReward},
    {"planes", TourPlanes},
    {"crate", TourCrate},
    {"units", TourUnits},
    {"powers", TourPowers},
    {"first_lesson", TourFirstLesson},
    {"later_lessons", TourLaterLessons},
};

constexpr float PATIENCE = 10;  // seconds of real time

}  // namespace

void MakeVeteran(GameData& save, int level) {
    save.SetLevel(level);
    save.haveCompleteUpgradeTutorial = save.haveRetryTutorialLevel = true;
    save.haveDoneNukeTutorial = save.haveDoneSWATTutorial = true;
    save.giftTicketAlreadyGiven = true;
    SaveManager::InitUnitData();
    save.initialized = true;
    // Level 7 gives units of level 10, while level 1 keeps them at 1.
    for (auto& [name, unit] : save.UnitDatas()) unit.SetLevel(level > 1 ? level + 3 : 1);
}

namespace {

// The path comes first in the message, as in "Loading never ends".
void Require(bool done, std::string_view what, std::string_view path) {
    if (!done) throw std::runtime_error(fmt::format("{} {}", path, what));
}

bool Walk(Tour& tour, const Leg& leg) {
    // An earlier leg may have left it set.
    tour.withPlanes = false;
    try {
        leg.walk(tour);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("tour, {}: {}", leg.name, failure.what());
        // Taken before the next leg starts, since its PrepareSave takes this world down.
        tour.player.album.Take(fmt::format("stuck_{}", leg.name));
        return false;
    }
}

}  // namespace

Tour::Tour(Session& session, const Options& options)
    : session(session), player(session, Style::NoUpgrades, options.shots), screenSize(options.width, options.height) {}

// Deletes the session's whole data folder, so that nothing of an earlier leg survives. The first
// Restart gives an empty game whose save can be filled in. Restart doesn't save, so SaveGame must
// come before the second one, which makes the game read the prepared save as it would at any
// launch.
void Tour::PrepareSave(int level, const std::function<void(GameData&)>& adjust) {
    session.world.reset();
    std::filesystem::remove_all(session.dataFolder);
    session.Restart();
    MakeVeteran(SaveManager::currentSave(), level);
    if (adjust) adjust(SaveManager::currentSave());
    SaveManager::SaveGame();
    session.Restart();
    Viewport::SetSize(screenSize);
}

void Tour::BootAt(int level, const std::function<void(GameData&)>& adjust) {
    PrepareSave(level, adjust);
    session.LoadScene("Boot");
}

void Tour::StartAt(int level, const std::function<void(GameData&)>& adjust) {
    BootAt(level, adjust);
    // The missing overlay alone isn't enough: before it has opened, Find comes back empty too.
    const auto isLoaded = [] { return UIManager::Instance() && !Find("Loading/Screen"); };
    Require(session.WaitUntil(isLoaded, PATIENCE), "never ends", "Loading");
    // Puts the first plane beyond any level. It has to be done at every start, because the manager
    // belongs to the scene just loaded.
    if (!withPlanes) Scenes::Find<RVEvent_PlaneManager>()->firstLevelAppear = std::numeric_limits<int>::max();
}

// Compares whole names from the end of the path: "Buy" is sought as "/Buy", which fits "Melee/Buy"
// but not "Rebuy". The object's own name is checked first, which spares building the full path for
// most objects. When several fit, the first one walked wins, so a common name needs more of its
// path.
Ref<Object> Tour::Find(std::string_view path) {
    const std::string ending = fmt::format("/{}", path);
    Ref<Object> found;
    for (const Ref<Object>& root : Scenes::Roots()) {
        if (!root->IsActive()) continue;
        root->Walk(Search::Active, [&](Object& object) {
            if (!found && ending.ends_with(object.name) && ("/" + object.Path()).ends_with(ending)) found = object;
        });
    }
    return found;
}

Ref<Object> Tour::WaitFor(std::string_view path, float seconds) {
    Require(session.WaitUntil([path] { return bool(Find(path)); }, seconds), "never shows", path);
    return Find(path);
}

// Looks the button up anew at each stage, so one that is replaced during the waits is still
// pressed.
void Tour::Press(std::string_view path) {
    constexpr float INTRO_SECONDS = 0.7f;  // a button that is still moving slips from under the finger
    WaitFor(path);
    session.Wait(INTRO_SECONDS);
    Require(session.WaitUntil([path] { return Hand::CanPress(Find(path)); }, PATIENCE), "cannot be pressed", path);
    player.hand.Press(Find(path));
}

void Tour::WatchVideo(std::string_view path) {
    Press(path);
    // The card has to be seen first, or its absence before it opens would pass for its end.
    WaitFor("video");
    Require(session.WaitUntil([] { return !Find("video"); }, PATIENCE), "never ends its video", path);
    session.Step(2);  // the reward follows the card
}

// Drags in steps of at most three tenths of the window, measuring again after each. In a window
// 1000 pixels high, an item 700 from the middle takes drags of 300, 300 and 100. An item near the
// end of the list may never reach the middle, so running out of drags is no failure. The object
// must be inside a ScrollView.
void Tour::ScrollTo(std::string_view path) {
    constexpr int DRAGS = 10;
    constexpr float NEAR_ENOUGH = 30;  // pixels
    const Ref<Object> item = WaitFor(path);
    const Ref<ScrollView> view = item->GetInParents<ScrollView>();
    // Zero for a direction that the view doesn't scroll in, so that an offset there neither drags
    // nor counts as distance.
    const Vec2 axes(view->horizontal, view->vertical);
    for (int drag = 0; drag < DRAGS; ++drag) {
        session.Wait(1);
        const Area window = view->Window()->ScreenArea();
        const Vec2 reach = window.Size() * 0.3f;
        const Vec2 way = glm::clamp(window.Center() - item->Get<Rect>()->ScreenArea().Center(), -reach, reach) * axes;
        if (glm::length(way) < NEAR_ENOUGH) return;
        player.hand.Drag(window.Center(), window.Center() + way);
    }
}

void Tour::TapInWorld(std::string_view path) {
    player.hand.Tap(Camera::Main()->WorldToScreen(WaitFor(path)->Position()));
}

void Tour::Show(const std::string& name, std::string_view path, float settleSeconds) {
    const Ref<Object> object = WaitFor(path);
    session.Wait(settleSeconds);
    // Checks the very object found before the wait, so another one that has since taken its path
    // doesn't count.
    Require(object && object->IsActiveInScene(), "went away too soon", path);
    player.album.Take(name);
    Line().Add("screen", name).Print();
    ++shown;
}

void Tour::PlayUntilShown(std::string_view path) {
    Require(player.PlayOut([path] { return bool(Find(path)); }), "never shows", path);
}

Outcome TakeTour(Session& outer, const Options& options) {
    // The prepared saves go into a folder of their own, so that the player's stays as it is.
    outer.world.reset();
    // PrepareSave empties this session's folder, which is why it can't be the outer one.
    Session session(Session::GameSettings(outer.dataFolder / "tour", options.seed));
    Tour tour(session, options);
    Outcome outcome;
    for (const Leg& leg : LEGS) {
        // An empty `options.leg` runs them all. A name that fits none runs nothing, and the aim
        // then counts as missed because no picture was shown.
        if ((options.leg.empty() || options.leg == leg.name) && !Walk(tour, leg)) outcome.stuck = true;
    }
    outcome.aimReached = tour.shown > 0;
    outcome.summary.Add("shown", tour.shown);
    return outcome;
}

}  // namespace playtest
