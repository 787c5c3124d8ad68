/*
 * Walks the endless mode from its menu through a lost run and back home, with EndlessRun fighting
 * the waves and the tour taking the pictures.
 */
#include "playtest/endless.h"
#include "playtest/tour/tour.h"

namespace playtest {

void TourEndless(Tour& tour) {
    constexpr int WAVES_OF_HISTORY = 3;
    tour.StartAt(7, [](GameData& save) { save.SetCoins(900); });
    tour.Press("EndlessButton");
    tour.Show("endless_start", "EndlessMenu");

    EndlessRun run(tour.player);
    run.Start();
    for (int wave = 0; wave < WAVES_OF_HISTORY; ++wave) {
        run.PlayWave();
        run.TakeCard();
    }
    tour.PlayUntilShown("FloatingTexts/floating_text");
    tour.Show("endless_fight", "HUD", 0.2f);
    // No card is taken after this wave, so its choice is still open for the picture.
    run.PlayWave();
    tour.Show("endless_cards", "MidWave", 1.2f);

    tour.Press("Melee/Buy");
    tour.Press("Retry");
    tour.Show("endless_lost", "EndlessFail", 1.2f);
    tour.Press("Claim");
    tour.Press("Back");
    tour.WaitFor("Home");
}

}  // namespace playtest
