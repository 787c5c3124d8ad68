/*
 * Walks the screens that hand the player something: the daily reward, the bonus plane, the crate
 * and the units list. The Await functions and RunOutOfEnergy bring the game to the moment wanted,
 * and the legs then take pictures and press on. The helpers rely on StartAt having been called,
 * and the two offer helpers also on the home screen being open.
 */
#include "playtest/tour/gift_legs.h"

#include <stdexcept>

#include "level/town/level_handler.h"
#include "level/town/town_generator.h"
#include "meta/plane/bonus_plane.h"
#include "platform/scenes.h"
#include "playtest/tactics.h"

namespace playtest {
namespace {

constexpr std::string_view OFFER = "PlaneReward/Offer";

// The second's wait gives an offer time to open; when none has, nothing is pressed and the leg
// goes on.
void DeclineAnyOffer(Tour& tour) {
    tour.session.Wait(1);
    if (Tour::Find(OFFER)) tour.Press("PlaneReward/Offer/Panel/NoThanks");
}

void PlayAndRetry(Tour& tour) {
    tour.Press("Play");
    DeclineAnyOffer(tour);
    tour.Press("HUD/Top/Retry");
}

}  // namespace

void AwaitCoinOffer(Tour& tour) {
    // Set on the manager in the loaded scene, so it must come after StartAt, which begins a new
    // run.
    Scenes::Find<RVEvent_PlaneManager>()->chanceToSpawnInUpgrade = 1;
    PlayAndRetry(tour);
    tour.WaitFor(OFFER);
}

void AwaitEnergyOffer(Tour& tour) {
    PlayAndRetry(tour);
    DeclineAnyOffer(tour);
    tour.Press("Play");
    tour.WaitFor(OFFER);
}

void AwaitPlane(Tour& tour) {
    const Ref<Object> plane = tour.WaitFor("plane", 20);
    if (!tour.session.WaitUntil([plane] { return plane->Position().x > -1; }))
        throw std::runtime_error("no plane flies");
}

void RunOutOfEnergy(Tour& tour) {
    tour.session.WaitUntil(IsLevelRunning);
    tour.session.Wait(0.5f);  // for the unit bar to be free
    const Vec3 origin = TownGenerator::Instance()->CurrentLevel->Owner().Position();
    // Rows eight metres long go down at 0.5, 1.7 and so on up to 11.3 metres, ten at most, and
    // stop once a crate is there.
    for (float z = 0.5f; z < 12 && !Tour::Find("crate"); z += 1.2f) {
        tour.player.Draw({UnitType::Melee, origin + Vec3(-4, 0, z), origin + Vec3(4, 0, z)});
    }
    tour.WaitFor("crate");
}

void TourDailyReward(Tour& tour) {
    const DateTime twoDaysAgo = tour.session.now + -2 * DateTime::DAY;
    tour.StartAt(7, [&](GameData& save) { save.lastDailyRewardTime = twoDaysAgo.ToText(); });
    tour.Show("daily_reward", "DailyReward", 1.3f);
    tour.WatchVideo("DailyReward/Panel/Video");
}

void TourPlanes(Tour& tour) {
    // StartAt reads this flag, so it has to be set first; Walk clears it again before the next
    // leg.
    tour.withPlanes = true;
    tour.StartAt(9);
    AwaitCoinOffer(tour);
    tour.Show("plane_coins", OFFER);
    tour.Press("PlaneReward/Offer/Panel/NoThanks");
    AwaitPlane(tour);
    tour.Show("plane", "plane/Panel", 0.3f);

    AwaitEnergyOffer(tour);
    tour.Show("plane_energy", OFFER);
    tour.WatchVideo("PlaneReward/Offer/Panel/Video");
}

void TourCrate(Tour& tour) {
    tour.StartAt(7);
    tour.Press("Play");
    RunOutOfEnergy(tour);
    const Ref<Object> body = tour.WaitFor("crate/Body");
    tour.session.WaitUntil([body] { return body->Position().y < 5; });
    // No settling time, because the crate is still coming down and would have moved on.
    tour.Show("crate_falling", "crate/Body/Parachute", 0);
    tour.Show("crate", "crate/Body/Package");
    tour.TapInWorld("crate/Body");
    tour.Show("crate_opened", "crate", 3.6f);
}

void TourUnits(Tour& tour) {
    tour.StartAt(7);
    tour.Press("BarracksButton");
    tour.Press("UnitsButton");
    // The tab is found by its position, the second child, so reordering the tabs changes what this
    // picture shows.
    tour.player.hand.Press(tour.WaitFor("Units/Panel/Tabs")->Children().at(1));
    tour.Show("units", "Units");
    tour.Press("Units/Panel/Close");
    tour.Press("Barracks/Bar/Back");
}

}  // namespace playtest
