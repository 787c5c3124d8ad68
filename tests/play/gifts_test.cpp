/*
 * Plays the daily reward, the bonus plane, the supply crate, the gift and the units overview, and
 * checks when each appears, what it pays and that the pay is saved. A tour starts the game on a
 * prepared save and taps; the fixture adds ways to move the clock, turn planes on and bring a
 * crate down. Amounts are read from the level, the save or the offer just before they are paid,
 * and compared afterwards. Where a video must fail or end in a certain way, the test changes the
 * services behind it.
 */
#include "battle/units/unit.h"
#include "engine/input/input_feed.h"
#include "engine/services/stand_in.h"
#include "engine/storage/files.h"
#include "kit/save/save_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/town/town_generator.h"
#include "meta/daily/daily_reward.h"
#include "meta/offers/gift.h"
#include "meta/overview/units_panel.h"
#include "meta/plane/bonus_plane.h"
#include "meta/supply/load_out.h"
#include "platform/camera.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "playtest/save_watch.h"
#include "playtest/tour/gift_legs.h"
#include "screens/framework/ui_manager.h"
#include "support/fake_services.h"
#include "support/test_world.h"

using namespace Vostrel;
using playtest::Tour;

namespace {

// Matches a callable that throws a runtime_error with exactly this text, so the path has to be the
// one the tour was waiting for.
auto NeverShows(std::string_view path) {
    return testing::ThrowsMessage<std::runtime_error>(fmt::format("{} never shows", path));
}

/// The daily reward, the bonus plane, the supply crate and the units overview, by touches.
class Gifts : public TestWorld {
protected:
    static constexpr std::string_view OFFER = "PlaneReward/Offer", CLAIM = "PlaneReward/Offer/Panel/Video";

    static GameData& Save() { return SaveManager::currentSave(); }
    // The amount the reward popup last put on offer.
    static int Offered() { return UIManager::Instance()->popUpReward->lastReward.reward; }

    // The clock jumps while the game is out of focus, so the game meets the whole gap at once when
    // focus returns. The step gives it a frame to react.
    void ComeBackAfter(double seconds) {
        world->SetFocused(false);
        now = now + seconds;
        world->SetFocused(true);
        Step();
    }

    // The flag is set before the start, and it stays on for later starts of the same tour.
    void StartWithPlanes(int level) {
        tour.withPlanes = true;
        tour.StartAt(level);
    }

    // RunOutOfEnergy throws when no crate shows, which the tests for a too early level and for a
    // second crate rely on.
    void DropCrate(int level) {
        tour.StartAt(level);
        tour.Press("Play");
        RunOutOfEnergy(tour);
    }

    Tour tour{*this, {}};
};

TEST_F(Gifts, TheDailyRewardComesSoonAfterTheFirstStartAndThenOnceADay) {
    // A time that cannot be read counts as none.
    tour.StartAt(7, [](GameData& save) { save.lastDailyRewardTime = "9. März 2025"; });
    // Nine minutes are too few and eleven are enough, so the first reward falls due in between.
    ComeBackAfter(9 * DateTime::MINUTE);
    EXPECT_FALSE(Tour::Find("DailyReward"));
    ComeBackAfter(2 * DateTime::MINUTE);
    const double reward = DailyReward::CalculateRewardValue();
    tour.Press("DailyReward/Panel/Collect");
    EXPECT_EQ(Save().Coins(), reward);

    // The day counts from the moment of collecting: a minute short of it shows nothing, a minute
    // past it does.
    ComeBackAfter(DateTime::DAY - DateTime::MINUTE);
    EXPECT_FALSE(Tour::Find("DailyReward"));
    ComeBackAfter(2 * DateTime::MINUTE);
    tour.WatchVideo("DailyReward/Panel/Video");
    // The plain reward from before plus three times as much for the video.
    EXPECT_DOUBLE_EQ(Save().Coins(), 4 * reward);
    EXPECT_FALSE(Tour::Find("DailyReward"));
}

TEST_F(Gifts, ABeginnerIsOfferedTheDailyRewardOnlyAtTheStart) {
    tour.StartAt(4);
    // Coming back after a day is enough at level 7 but not here; only the boot after a restart
    // makes the offer.
    ComeBackAfter(DateTime::DAY);
    EXPECT_FALSE(Tour::Find("DailyReward"));
    Restart();
    LoadScene("Boot");
    tour.Press("DailyReward/Panel/Collect");
    EXPECT_GE(Save().Coins(), 50);
}

TEST_F(Gifts, EveryChangeOfTheWalletIsSavedWhenMade) {
    const DateTime twoDaysAgo = now + -2 * DateTime::DAY;
    const auto due = [&](GameData& save) { save.lastDailyRewardTime = twoDaysAgo.ToText(); };
    // Without tokens the bomb has to be bought, and the gems are there to pay for it.
    const auto noBombs = [](GameData& save) {
        save.SetNukeTokens(0);
        save.SetGems(40);
    };
    const auto openGift = [] { Scenes::FindAll<PopupGift>(Search::All).at(0)->DisplayPopup(); };
    // One way to change the wallet: adjust prepares the save before the start, and make brings the
    // change about. A row whose make leaves the wallet as it was fails the test.
    struct Change {
        const char* name;
        int level;
        bool withPlanes;
        std::function<void(GameData&)> adjust;
        std::function<void()> make;
        bool killedAtOnce = false;  // right after the first write that changes the wallet
    };
    const auto buyBombsInTheShop = [&] {
        tour.Press("ShopButton");
        tour.ScrollTo("Powers");
        tour.Press("Powers/Products/Nukes/Buy");
    };
    const auto buyABomb = [&] {
        ASSERT_TRUE(tour.player.PlayUntil(playtest::IsLevelRunning, 30));
        tour.Press("NukeButton");
        tour.Press("NukePopup/Popup/Offer/Buy");
    };
    const Change changes[] = {
        {"daily reward", 9, false, due, [&] { tour.Press("DailyReward/Panel/Collect"); }},
        {"daily reward by video", 9, false, due, [&] { tour.WatchVideo("DailyReward/Panel/Video"); }},
        {"plane",
         9,
         true,
         {},
         [&] {
             AwaitCoinOffer(tour);
             tour.WatchVideo(CLAIM);
         }},
        {"gift ticket",
         7,
         false,
         {},
         [&] {
             openGift();
             tour.Press("GiftOffer/Panel/Buttons/Collect");
         }},
        {"gift ticket by a video that pays gems for playing again",
         7,
         false,
         {},
         [&] {
             // The fake has to be in place before the video is asked for, and the video ends only
             // when the test says so.
             auto& regional = Provide<RegionalPublisher, FakeRegionalPublisher>();
             openGift();
             tour.Press("GiftOffer/Panel/Buttons/Video");
             regional.FinishVideo(AdResult::Success, true);
         }},
        {"bomb bought with gems", 12, false, noBombs, buyABomb},
        {"bomb bought with gems, killed as it is paid", 12, false, noBombs, buyABomb, true},
        {"bombs bought in the shop, killed as they are paid", 7, false, noBombs, buyBombsInTheShop, true},
        {"daily reward, killed as it is paid", 9, false, due, [&] { tour.Press("DailyReward/Panel/Collect"); }, true},
        {"a won level, its coins and its gem",
         9,
         false,
         {},
         [&] {
             const std::optional<playtest::Attempt> attempt = tour.player.PlayAttempt();
             ASSERT_TRUE(attempt && attempt->won);
         }},
    };
    const auto wallet = [](const GameData& save) {
        return std::tuple(save.Coins(), save.Gems(), save.Tickets(), save.NukeTokens(), save.SpecialTokens());
    };
    // The level belongs to the comparison because a won level changes it together with the coins
    // and the gem. A write with the new level but the old coins would be half a change.
    const auto held = [&wallet](const GameData& save) { return std::tuple(save.Level(), wallet(save)); };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        tour.withPlanes = change.withPlanes;
        tour.StartAt(change.level, change.adjust);
        const auto before = wallet(Save());
        const auto heldBefore = held(Save());
        const std::filesystem::path saveFile = dataFolder / "DefaultGameSave.json";
        std::optional<std::string> atOnce;  // the save as that write left it
        std::vector<GameData> written;      // by every write, as a kill after it would leave it
        // Added after the values from before are taken and before the change is made, so that it
        // sees each write the change causes. It reads the file back from disk, since that is all a
        // killed game would leave.
        SaveManager::onSaveAction().Add(this, [&] {
            if (change.killedAtOnce && !atOnce && wallet(Save()) != before) atOnce = engine::ReadWholeFile(saveFile);
            written.push_back(playtest::SaveOnDisk(dataFolder).value());
        });
        change.make();
        // A copy, because the restart and the load further down replace the current save.
        const GameData changed = Save();
        ASSERT_NE(wallet(changed), before);
        // Each write may hold the old state or the final one, but nothing in between.
        for (const GameData& write : written) {
            EXPECT_THAT(held(write), testing::AnyOf(heldBefore, held(changed))) << "a write holds half of the change";
        }
        Restart();  // as a kill would: nothing more is saved
        // Puts back the file as the first paying write left it, dropping whatever later writes
        // added. The checks below then pass only if that one write already held the whole change.
        if (atOnce) engine::ReplaceFile(saveFile, *atOnce);
        const GameData& loaded = SaveManager::LoadGame();
        EXPECT_EQ(wallet(loaded), wallet(changed));
        EXPECT_EQ(loaded.lastDailyRewardTime, changed.lastDailyRewardTime) << "a reward taken is not offered again";
    }
}

TEST_F(Gifts, ATappedPlanePaysItsCoinsAndTheAmountSaturates) {
    StartWithPlanes(70);
    AwaitCoinOffer(tour);
    // Turning the offer down does not use up the plane: it still comes and can be tapped.
    tour.Press("PlaneReward/Offer/Panel/NoThanks");
    AwaitPlane(tour);
    tour.TapInWorld("plane");
    tour.WatchVideo(CLAIM);
    // The coins stop at 2147483647, the largest int, and do not wrap round.
    EXPECT_EQ(Save().Coins(), std::numeric_limits<int>::max());
    EXPECT_TRUE(WaitUntil([] { return !Tour::Find("plane"); }));
}

TEST_F(Gifts, TheEnergyOfferOutlastsVideosThatDoNotPay) {
    StartWithPlanes(8);
    AwaitEnergyOffer(tour);
    const int energy = LevelManager::CurrentEnergy();
    // The first of two videos that do not pay: this one is closed early.
    tour.Press(CLAIM);
    tour.Press("video/Close");
    // Empties the list and keeps the old one, so the next press finds no video to play. The offer
    // must still be up and hold the game at a standstill, with the energy unchanged.
    const std::vector<std::string> videos = std::exchange(engine::TheStandIn().settings->videos, {});
    tour.Press(CLAIM);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(LevelManager::CurrentEnergy(), energy);

    engine::TheStandIn().settings->videos = videos;
    tour.WatchVideo(CLAIM);
    ASSERT_TRUE(WaitUntil([] { return Time::Scale() > 0; }));
    // The integer division rounds the offer down to a multiple of 5, so an offer of 37 would pay
    // 35.
    EXPECT_EQ(LevelManager::CurrentEnergy(), energy + Offered() / 5 * 5);
}

TEST_F(Gifts, TheEnergyPlaneWaitsForALowBarAndGoesWithItsLevel) {
    StartWithPlanes(8);
    AwaitEnergyOffer(tour);
    tour.Press("PlaneReward/Offer/Panel/Close");
    // Game time at which the offer was closed. The plane may not follow sooner than 14.5 seconds
    // after it, however low the energy is.
    const float start = Time::Now();
    RunOutOfEnergy(tour);
    tour.WaitFor("plane", 20);
    EXPECT_GT(Time::Now(), start + 14.5f);
    tour.Press("HUD/Top/Retry");
    Step();
    EXPECT_FALSE(Tour::Find("plane"));
}

TEST_F(Gifts, NeitherPlaneNorCrateComesBeforeItsLevel) {
    StartWithPlanes(7);
    // Each start is one level short: the energy offer comes at level 8 and the crate at level 6 in
    // the other tests.
    EXPECT_THAT([this] { AwaitEnergyOffer(tour); }, NeverShows(OFFER));
    EXPECT_THAT([this] { DropCrate(5); }, NeverShows("crate"));
}

TEST_F(Gifts, OneTapCutsTheCratesParachuteAndTheNextPays) {
    DropCrate(6);
    const Ref<EnergyLoadOut> crate = Scenes::Find<EnergyLoadOut>();
    const auto height = [crate] { return crate->loadOutModel->Position().y; };
    // The crate is tapped while it still hangs in the air, below a height of 8 but above the 0.2
    // that counts as landed.
    WaitUntil([&] { return height() < 8; });
    tour.TapInWorld("crate/Body/Pallet");
    EXPECT_FALSE(crate->IsFlying);
    ASSERT_TRUE(WaitUntil([&] { return height() < 0.2f; }));
    // The tap that cut the parachute must not count as opening the crate too.
    EXPECT_FALSE(Tour::Find("video"));

    tour.TapInWorld("crate/Body/Package/Offer");
    tour.WaitFor("video");
    // Read while the video is up, after the last energy was spent and before the crate pays.
    const int energy = LevelManager::CurrentEnergy();
    ASSERT_TRUE(WaitUntil([] { return !Tour::Find("crate/Body/Package"); }));
    EXPECT_EQ(LevelManager::CurrentEnergy(), energy + EnergyLoadOut::ENERGY);
    // The reference turns false once the crate object is gone.
    EXPECT_TRUE(WaitUntil([crate] { return !crate; }));
    EXPECT_THAT([this] { RunOutOfEnergy(tour); }, NeverShows("crate")) << "one crate a level";
}

TEST_F(Gifts, ATapThatTheCrateOrThePlaneTakesLaysNoUnit) {
    // Runs one gesture at the object's place on the screen and checks that neither the energy nor
    // the number of allies changes. The energy is added first, because with an empty bar no unit
    // could be laid and the check would prove nothing. The gesture is passed in so that a plain
    // tap and a slide go through the same checks.
    const auto laysNothing = [this](std::string_view path, const std::function<void(Vec2)>& tap) {
        SCOPED_TRACE(path);
        GameManager::Instance()->AddEnergy(100);  // enough for a unit
        const int energy = LevelManager::CurrentEnergy();
        const std::size_t allies = Unit::GetUnitsOfType(UnitType::All, UnitOwner::Ally).size();
        tap(Camera::Main()->WorldToScreen(tour.WaitFor(path)->Position()));
        Wait(1);
        EXPECT_EQ(LevelManager::CurrentEnergy(), energy);
        EXPECT_EQ(Unit::GetUnitsOfType(UnitType::All, UnitOwner::Ally).size(), allies);
    };
    const auto tapLaysNothing = [&](std::string_view path) {
        laysNothing(path, [this](Vec2 point) { tour.player.hand.Tap(point); });
    };
    DropCrate(6);
    const Ref<EnergyLoadOut> crate = Scenes::Find<EnergyLoadOut>();
    // Defined again for this crate; the level below starts afresh.
    const auto height = [crate] { return crate->loadOutModel->Position().y; };
    WaitUntil([&] { return height() < 8; });
    tapLaysNothing("crate/Body/Pallet");
    ASSERT_TRUE(WaitUntil([&] { return height() < 0.2f; }));
    tapLaysNothing("crate/Body/Package/Offer");

    StartWithPlanes(8);
    AwaitEnergyOffer(tour);
    tour.Press("PlaneReward/Offer/Panel/Close");
    RunOutOfEnergy(tour);
    AwaitPlane(tour);
    tapLaysNothing("plane");

    // A finger that comes down on the crate and slides a little draws no stroke either.
    tour.BootAt(6);
    engine::InputFeed::SetTouchSupported(true);  // before the game scene starts
    tour.Press("Play");
    RunOutOfEnergy(tour);
    tour.WaitFor("crate/Body/Package");
    Wait(1);  // for the last police to come
    laysNothing("crate/Body/Package/Offer", [this](Vec2 point) {
        engine::InputFeed::Press(point, 0);
        Step();
        // Has to be asked right after the step that handled the press, since it holds for that
        // frame.
        EXPECT_TRUE(ClickDetector::IsTakenAt(point)) << "the crate took the press in this frame, and is spent";
        // A small slide, which with touch turned on could otherwise begin a stroke.
        engine::InputFeed::Move(point + Vec2(2, 2), 0);
        Step();
        engine::InputFeed::Release(point + Vec2(2, 2), 0);
    });
}

TEST_F(Gifts, AnUnpaidCrateIsSpentByOneTapAndGoesWithItsLevel) {
    DropCrate(6);
    // Being offline leaves no video to play, so the tap opens the NoVideo notice and pays nothing.
    Provide<Application, FakeApplication>().online = false;
    tour.WaitFor("crate/Body/Package");
    Wait(1);
    tour.TapInWorld("crate/Body/Package/Offer");
    tour.WaitFor("NoVideo");
    // The failed try has used up the crate's one tap.
    EXPECT_FALSE(Scenes::Find<EnergyLoadOut>()->IsClickable);
    LoadOutManager::SpawnLoadOut({});
    Step();
    EXPECT_EQ(Scenes::FindAll<EnergyLoadOut>().size(), 1u) << "the next crate replaces it";

    // Whether spent or never opened, a crate that has not paid is not left for the home screen.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"retry", [this] { tour.Press("HUD/Top/Retry"); }},
        {"loss", [] { LevelManager::Instance()->NotifyLevelFailed(); }},  // as the finish line does
        {"win", [] { LevelManager::Instance()->NotifyLevelComplete(); }},
    };
    for (const auto& [end, endLevel] : ends) {
        SCOPED_TRACE(end);
        // The first round uses the unopened crate spawned above. Each ending removes its crate, so
        // the later rounds have to drop a new one.
        if (!Tour::Find("crate")) DropCrate(6);
        endLevel();
        Step();
        EXPECT_FALSE(Tour::Find("crate"));
        // With the level over, the manager must not look out for another crate.
        EXPECT_FALSE(LoadOutManager::Instance->CanDetect);
    }
}

TEST_F(Gifts, TheOverviewShowsTheTiersOfTheChosenUnit) {
    tour.StartAt(7);
    tour.Press("BarracksButton");
    tour.Press("UnitsButton");
    const Ref<UIUnitsPanel> panel = Scenes::Find<UIUnitsPanel>();
    ASSERT_TRUE(tour.player.hand.Press(panel->tabs.at(1)->Owner()));
    Wait(1);
    const std::vector<Ref<Object>> cards = tour.WaitFor("Units/Panel/Cards")->Children();
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(cards.front()->Find("Name")->Get<Label>()->text, "Cadet");
    // After the second's wait even the last card has reached its full size.
    EXPECT_FLOAT_EQ(cards.back()->LocalScale().x, 1);
    tour.Press("Units/Panel/Close");
    EXPECT_TRUE(Tour::Find("UnitsButton"));
}

TEST_F(Gifts, AMonkeyBreaksNothingOfAVeteransGame) {
    tour.PrepareSave(12, [](GameData& save) { save.SetGems(40); });
    playtest::Options options;
    // The aim is to get through this many frames; the outcome also tells whether the game got
    // stuck on the way.
    options.frames = 5000;
    const playtest::Outcome outcome = playtest::MonkeyAround(*this, options);
    EXPECT_TRUE(outcome.aimReached);
    EXPECT_FALSE(outcome.stuck);
}

}  // namespace
