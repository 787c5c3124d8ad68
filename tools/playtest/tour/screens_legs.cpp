/*
 * Walks the everyday screens: loading, home and its popups, the introductions of new enemies, and
 * the results of a level. Each leg opens a screen the way a player would where it can, and takes
 * its picture once it has settled. Won levels are played by the player, lost ones are left alone.
 */
#include "engine/input/input_feed.h"
#include "platform/scenes.h"
#include "playtest/tour/tour.h"
#include "screens/rating/rating_popup.h"

namespace playtest {

void TourFirstSteps(Tour& tour) {
    // StartAt returns only once the loading overlay has gone, so the overlay is caught from
    // BootAt, and the game then starts anew for the rest.
    tour.BootAt(2);
    tour.Show("loading", "Loading/Screen", 0.7f);
    tour.StartAt(2);
    tour.Show("home_first_levels", "Home");
    tour.Press("Play");
    tour.Show("hud_start", "HUD", 1.5f);
    tour.PlayUntilShown("FloatingTexts/floating_text");
    tour.Show("hud_fight", "HUD", 0.2f);
}

void TourHome(Tour& tour) {
    tour.StartAt(7, [](GameData& save) {
        save.SetCoins(1250);
        save.SetGems(35);
        save.SetTickets(2);
    });
    tour.Show("home", "Home", 1.5f);

    tour.Press("SettingsButton");
    tour.Show("settings", "Settings");
    tour.Press("Restore");
    tour.Show("toast", "Settings/Toast", 0.5f);
    tour.Press("Settings/Panel/Close");

    tour.Press("SignInButton");
    tour.Show("sign_in", "SignIn");
    // Not WatchVideo, which would sit through the card without taking its picture.
    tour.Press("Double");
    tour.Show("video", "video");
    tour.Show("sign_in_paid", "Congratulations");
    tour.player.ReachHome();

    engine::InputFeed::PressBack();
    tour.Show("exit_panel", "bg/cancel");
    tour.Press("bg/cancel");

    Scenes::Find<RatingPopup>()->OpenPopup();  // no button leads to it
    tour.Show("rating", "Rating/Popup");
    tour.Press("Later");
}

void TourNewEnemies(Tour& tour) {
    for (const auto& [level, enemy] : {std::pair{11, "StoneThrower"}, {15, "MolotovThrower"}}) {
        tour.StartAt(level);
        tour.Press("Play");
        tour.Show(fmt::format("new_enemy_level_{}", level), fmt::format("Stage/{}", enemy));
        tour.Press("Continue");
        tour.WaitFor("HUD");
    }
}

void TourResults(Tour& tour) {
    tour.StartAt(6);
    tour.PlayUntilShown("Victory");
    tour.Show("victory", "Victory", 2.5f);
    tour.Press("Claim");
    tour.WaitFor("video");
    tour.session.WaitUntil([] { return !Tour::Find("video"); });
    tour.Show("victory_claimed", "Victory", 0.6f);
    tour.player.ReachHome();

    tour.Press("Play");
    // Nothing is drawn, so the crowd wins; it needs far longer than the default ten seconds.
    tour.WaitFor("Defeat", 120);
    tour.Show("defeat", "Defeat", 2.5f);
    tour.Press("NoThanks");
}

}  // namespace playtest
