/*
 * Plays whole levels with simulated players from saves made to order, to show that the campaign
 * neither gets stuck nor pays endless amounts. RestartAt prepares the save and the new run, then
 * PlayCampaign or a Player of the test's own plays it. An outcome tells apart reaching the aim and
 * getting stuck, so a lost level can still be a pass.
 */
#include <limits>

#include "kit/save/save_manager.h"
#include "playtest/habits.h"
#include "playtest/modes.h"
#include "playtest/tactics.h"
#include "playtest/tour/tour.h"
#include "support/test_world.h"

using namespace playtest;

namespace {

class Campaign : public TestWorld {
public:
    /// Starts a new run on a save at that level.
    void RestartAt(int level, int unitLevel) {
        // The record is built in memory and saved before Restart, so that the new run finds it.
        // Unit levels are set last, and only for units that the record already holds.
        SaveManager::ResetSave();
        MakeVeteran(SaveManager::currentSave(), level);
        for (auto& [name, unit] : SaveManager::currentSave().UnitDatas()) unit.SetLevel(unitLevel);
        SaveManager::SaveGame();
        Restart();
    }
};

TEST_F(Campaign, LevelledUnitsWinThroughTheChangeOfTown) {
    RestartAt(10, 10);
    const Outcome outcome = PlayCampaign(*this, {.toLevel = 12, .maxAttempts = 3});
    EXPECT_TRUE(outcome.aimReached);
    EXPECT_FALSE(outcome.stuck);
}

TEST_F(Campaign, LateLevelsStartAndPayFiniteRewards) {
    // Winning is not required here: one attempt has to run without getting stuck and leave a large
    // but finite sum.
    for (const int level : {50, 100, 300}) {
        RestartAt(level, level);
        const Outcome outcome = PlayCampaign(*this, {.toLevel = level + 1, .maxAttempts = 1});
        EXPECT_FALSE(outcome.stuck) << level;
        EXPECT_GT(SaveManager::currentSave().Coins(), 1e8) << level;
        EXPECT_TRUE(std::isfinite(SaveManager::currentSave().Coins())) << level;
    }
}

TEST_F(Campaign, CoinsWithoutEndDoNotKeepTheGoodPlayerAtHome) {
    RestartAt(300, 1);
    // This is the largest finite float, about 3.4e38, and far above what any ordinary price could
    // use up.
    SaveManager::LoadGame().SetCoins(std::numeric_limits<float>::max());  // as rewards stand from level 200 on
    SaveManager::SaveGame();
    Restart();
    const Outcome outcome = PlayCampaign(*this, {.toLevel = 301, .maxAttempts = 1});
    EXPECT_FALSE(outcome.stuck);
}

TEST_F(Campaign, AProtesterHeldOffByTheWallIsSentPolice) {
    RestartAt(3, 300);  // a wall that takes minutes to break, and police who win at once
    Player player(*this, Style::Good);
    // These replace the player's whole list of habits, so it must be set before Launch for the run
    // to be played with these three alone.
    player.habits = {MoveOn, EndStandOff, PressPlay};
    ASSERT_TRUE(player.Launch() && player.PlayUntil(IsLevelRunning, 60));
    Order wall = RowOf(UnitType::Barrier, 1, 0, 5);  // from kerb to kerb, with no police behind it
    // Moving the ends 6 each way makes the row 12 longer than RowOf gave it.
    wall.from.x -= 6;
    wall.to.x += 6;
    ASSERT_TRUE(player.Draw(wall));
    const std::optional<Attempt> attempt = player.PlayAttempt();
    ASSERT_TRUE(attempt);
    EXPECT_TRUE(attempt->won);
    // The wall would hold for minutes, so a win within 60 seconds cannot come from waiting for it
    // to break.
    EXPECT_LT(attempt->seconds, 60);
}

TEST_F(Campaign, AnIdlePlayerLosesAndCanTryAgain) {
    RestartAt(2, 1);
    const Outcome outcome = PlayCampaign(*this, {.toLevel = 3, .style = "idle", .maxAttempts = 2});
    EXPECT_FALSE(outcome.aimReached);
    EXPECT_FALSE(outcome.stuck);
}

TEST_F(Campaign, OneSeedGivesOneGameWithOrWithoutPictures) {
    // Each run starts from the same save at level 3, so taking pictures is the one intended
    // difference between the two hashes.
    const auto hashOfALevel = [this](const std::filesystem::path& shots) {
        RestartAt(3, 1);
        Player player(*this, Style::Good, shots);
        EXPECT_TRUE(player.Launch());
        EXPECT_TRUE(player.PlayAttempt());
        return player.Hash();
    };
    const std::uint64_t unseen = hashOfALevel({});
    EXPECT_EQ(hashOfALevel(dataFolder / "shots"), unseen);
    // Without this check, equal hashes could just mean that the second run took no pictures
    // either.
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "shots/level_003_fight.png"));
}

}  // namespace
