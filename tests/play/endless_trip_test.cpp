/*
 * Plays the endless mode from the home screen and back, and checks ranking, pay, fresh starts, and
 * memory after many trips. The first and last tests share one pattern: the fixture's player drives
 * its EndlessRun through Enter, Start, waves, Lose, Claim and Leave, after a separate tour has
 * prepared the save. The remaining test hands the whole run to PlayEndless and looks only at its
 * outcome.
 */
#include <malloc.h>

#include "battle/catalogue/unit_data_base.h"
#include "battle/units/unit.h"
#include "endless/leaderboard/endless_leaderboard.h"
#include "endless/run/endless_managers.h"
#include "kit/save/save_manager.h"
#include "platform/ui_graphics.h"
#include "playtest/endless.h"
#include "playtest/modes.h"
#include "playtest/tour/tour.h"
#include "screens/framework/screen.h"
#include "screens/framework/ui_smooth_int.h"
#include "support/test_world.h"

using namespace Vostrel;
using namespace Vostrel::EndlessMode;
using namespace playtest;

namespace {

/// From the home screen to the endless mode and back, by touches alone.
class EndlessTrip : public TestWorld {
public:
    static GameData& Save() { return SaveManager::currentSave(); }

    // Declared before the run, which is built on it: members are initialised in this order.
    Player player{*this, Style::NoUpgrades};
    EndlessRun run{player};
};

TEST_F(EndlessTrip, ARunIsRankedAndPaidAndTheCampaignGoesOn) {
    Tour(*this, {}).StartAt(6);
    ASSERT_TRUE(run.Enter() && run.Start());
    for (int wave = 1; wave <= 5; ++wave) ASSERT_TRUE(run.PlayWave() && run.TakeCard()) << "wave " << wave;
    ASSERT_TRUE(run.Lose());

    const int wave = run.Wave();
    ASSERT_GE(wave, 6);
    const Ref<EndlessLeaderboard> board = Scenes::Find<EndlessLeaderboard>();
    // Only strictly higher scores count, so a tie does not lower the rank: three better rows make
    // the player "4.".
    const auto better = std::ranges::count_if(board->leaderboardsFields, [=](auto row) { return row->Score > wave; });
    EXPECT_EQ(board->playerLeaderboardField->rankText->text, fmt::format("{}.", better + 1));
    EXPECT_EQ(board->playerLeaderboardField->scoreText->text, fmt::format("WAVE {}", wave));

    // Taken before the claim. A run lost in wave 6 adds 600 coins and 6 gems.
    const double coins = Save().Coins() + 100 * wave, gems = Save().Gems() + wave;
    ASSERT_TRUE(run.Claim());
    // Replaces the save in memory with the one on disk.
    SaveManager::LoadGame();
    EXPECT_EQ(Save().Coins(), coins) << "the claim is on the disk";
    EXPECT_EQ(Save().Gems(), gems);

    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.Wave(), 1);
    EXPECT_EQ(LevelManager::CurrentEnergy(), 600);
    for (const UnitOwner side : {UnitOwner::Ally, UnitOwner::Enemy})
        EXPECT_TRUE(Unit::GetUnitsOfType(UnitType::All, side).empty());
    ASSERT_TRUE(run.Lose() && run.Claim() && run.Leave());

    EXPECT_FALSE(EndlessGameManager::IsEndlessModeActive());
    // The second run was lost in wave 1, which pays 100 coins.
    EXPECT_EQ(Tour::Find("Home/Top/Coins/Label")->Get<UISmoothInt>()->Value, coins + 100);
    const std::optional<Attempt> attempt = player.PlayAttempt();
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->level, 6);
    EXPECT_TRUE(attempt->won);
}

TEST_F(EndlessTrip, AWaveThatNeitherSideCanWinIsGivenUpWithRetry) {
    Tour(*this, {}).PrepareSave(40);  // police far above the first waves, whose throwers stand off out of their reach
    const Outcome outcome = PlayEndless(*this, {.waves = 2});
    EXPECT_TRUE(outcome.aimReached);
    EXPECT_FALSE(outcome.stuck);
}

TEST_F(EndlessTrip, TwentyTripsLeaveNothingBehind) {
    // Shared by all twenty trips, so each may leave less than 10,000 bytes on average.
    constexpr std::size_t HEAP_NOISE = 200'000;  // bytes; a scene takes megabytes
    Tour(*this, {}).StartAt(6, [](GameData& save) {
        save.SkinProgressionData[UnitType::Range][SkinType::Default]._currentSkinLevel = 9;  // a tier with a discount
    });
    const auto truckPrice = [] { return UnitDataBase::Instance()->GetInGamePrice(UnitType::Range); };
    const int price = truckPrice();
    std::size_t heap = 0, screens = 0;
    for (int trip = 0; trip <= 20; ++trip) {
        ASSERT_TRUE(run.Enter() && run.Leave());
        // Trip 0 only sets the baseline, so whatever is loaded once and kept is not taken for a
        // leak.
        if (trip > 0) continue;
        heap = mallinfo2().uordblks;
        screens = Screen::list().size();
    }
    EXPECT_LT(mallinfo2().uordblks, heap + HEAP_NOISE);
    EXPECT_EQ(Screen::list().size(), screens);
    // A discount lost on a trip, or applied once more, would change this price.
    EXPECT_EQ(truckPrice(), price);
}

}  // namespace
