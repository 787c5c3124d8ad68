/*
 * Walks the lessons that the game gives new players, and the two bought powers. Lessons are
 * reached by choosing a level and clearing their flags in the save, then either letting the player
 * play up to an overlay or waiting untouched while the crowd advances. Each StartAt wipes the
 * previous save, so the parts of a leg don't build on each other.
 */
#include "playtest/tour/tour.h"

namespace playtest {
namespace {

// For waits in which the tour draws no one and the crowd must come all the way, which the ten
// seconds that WaitFor allows by default may not cover.
constexpr float CROWD_PATIENCE = 120;  // seconds

/// Follows the lesson up to that overlay.
void ShowLesson(Tour& tour, const std::string& name, std::string_view overlay) {
    // The overlay "PickBarrier" is looked for as "Lessons/PickBarrier".
    const std::string path = fmt::format("Lessons/{}", overlay);
    tour.PlayUntilShown(path);
    tour.Show(name, path, 1);
}

}  // namespace

void TourPowers(Tour& tour) {
    tour.StartAt(12, [](GameData& save) { save.SetGems(30); });
    tour.Press("Play");
    tour.PlayUntilShown("HUD");
    tour.Show("powers_hud", "NukeButton", 6);
    tour.Press("SwatButton");
    tour.Show("swat_offer", "SwatPopup/Popup");
    tour.Press("Offer/Buy");
    // Three moments of one flight: about 0.7, 1.6 and 2.5 seconds after the helicopter is first
    // found. It must still be there at the last, or the leg ends.
    tour.Show("swat_arrives", "helicopter", 0.7f);
    tour.Show("swat_drops", "helicopter", 0.9f);
    tour.Show("swat_leaves", "helicopter", 0.9f);
    tour.Press("NukeButton");
    tour.Show("nuke_offer", "NukePopup/Popup");
    tour.Press("Offer/Buy");
    tour.Show("nuke_falls", "bomb", 0.7f);
    tour.Show("nuke_flash", "bomb", 0.6f);
    tour.Show("nuke_blast", "bomb", 0.5f);
}

void TourFirstLesson(Tour& tour) {
    tour.StartAt(1);
    ShowLesson(tour, "lesson_pick_barrier", "PickBarrier");
    ShowLesson(tour, "lesson_draw_barriers", "DrawBarriers");
    ShowLesson(tour, "lesson_wall_done", "WallDone");
    ShowLesson(tour, "lesson_pick_police", "PickPolice");
    ShowLesson(tour, "lesson_draw_police", "DrawPolice");
    ShowLesson(tour, "lesson_police_done", "PoliceDone");
    ShowLesson(tour, "lesson_pick_truck", "PickTruck");
    ShowLesson(tour, "lesson_draw_truck", "DrawTruck");
    ShowLesson(tour, "lesson_truck_done", "TruckDone");
    ShowLesson(tour, "lesson_energy", "Energy");

    // A second run on a fresh save: the barriers are skipped and no police are drawn, so that the
    // crowd gets through to the rescue.
    tour.StartAt(1);
    tour.Press("Play");
    tour.Press("PickBarrier/Hint/Press");
    tour.Press("DrawBarriers/Skip");
    tour.Press("PickPolice/Hint/Press");
    tour.WaitFor("Lessons/Rescue", CROWD_PATIENCE);
    tour.Show("lesson_rescue", "Lessons/Rescue", 1);
}

void TourLaterLessons(Tour& tour) {
    // MakeVeteran marks the lessons as done, so each start here clears the flags of those it wants
    // to see.
    tour.StartAt(4, [](GameData& save) { save.haveRetryTutorialLevel = false; });
    tour.Press("Play");
    tour.WaitFor("Defeat", CROWD_PATIENCE);
    ShowLesson(tour, "lesson_retry_barriers", "DrawBarriers");
    ShowLesson(tour, "lesson_retry_police", "DrawPolice");

    tour.StartAt(5, [](GameData& save) {
        save.haveCompleteUpgradeTutorial = save.haveDoneNukeTutorial = false;
        save.SetCoins(1000);
    });
    tour.Show("lesson_upgrade", "Lessons/Upgrade");
    tour.player.ReachHome();
    tour.Press("Play");
    tour.WaitFor("Lessons/Nuke", CROWD_PATIENCE);
    tour.Show("lesson_nuke", "Lessons/Nuke");
    tour.Press("Nuke/Hint/Press");
    tour.Show("nuke_explained", "NukePopup/Popup");

    tour.StartAt(10, [](GameData& save) { save.haveDoneSWATTutorial = false; });
    ShowLesson(tour, "lesson_swat", "Swat");
    tour.Press("Swat/Hint/Press");
    tour.Show("swat_explained", "SwatPopup/Popup");
}

}  // namespace playtest
