/*
 * Lets simulated players play from a new save and checks how far they get, which levels they lose
 * and how long their wins take. Play launches the game and repeats attempts until a level or an
 * attempt limit is reached, and the tests judge the returned attempts or the saved level. Style
 * and habits decide how a player acts, and the test parameter seeds the shared generator, so the
 * suite runs once for each seed.
 */
#include <algorithm>

#include "battle/catalogue/unit_data_base.h"
#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "platform/random.h"
#include "platform/time.h"
#include "playtest/habits.h"
#include "playtest/tactics.h"
#include "support/test_world.h"

using namespace playtest;

namespace {

using Attempts = std::vector<Attempt>;

constexpr int HARD_LEVEL = 4;  // its first attempt is meant to be lost

std::vector<int> LevelsLost(const Attempts& attempts) {
    std::vector<int> levels;
    for (const Attempt& attempt : attempts) {
        if (!attempt.won) levels.push_back(attempt.level);
    }
    return levels;
}

/// Draws whatever the energy covers in the middle of the street, every few seconds and without looking.
Player::Habit Scribble(UnitType opening) {
    // The lambda is mutable because it remembers the last level seen and the time of its next
    // stroke between calls.
    return [opening, level = 0, nextStroke = 0.0f](Player& player) mutable {
        constexpr float HESITATION = 6;  // seconds
        if (!IsLevelRunning() || Time::RealNow() < nextStroke) return false;
        // exchange returns the level of the previous stroke, so this holds only for the first
        // stroke on a new level. A retry after a loss keeps the level number and therefore starts
        // with Melee.
        const bool opens = std::exchange(level, SavedLevel()) != SavedLevel();
        // Set before the energy is looked at, so a stroke that turns out too dear also costs the
        // full six seconds.
        nextStroke = Time::RealNow() + HESITATION;
        const UnitType type = opens ? opening : UnitType::Melee;
        // Rounded down to whole units: 100 energy at a price of 30 draws 3.
        const int count = LevelManager::CurrentEnergy() / UnitDataBase::Instance()->GetInGamePrice(type);
        return count > 0 && player.Draw(RowOf(type, count, 0, opens ? 6 : 4.5f));
    };
}

/// The game's difficulty, as simulated players meet it from a new save. The parameter is the seed.
class Difficulty : public TestWorld, public testing::WithParamInterface<int> {
public:
    Difficulty() { Random().Seed(GetParam()); }

    static Attempts Play(Player& player, int toLevel, std::size_t mostAttempts) {
        Attempts attempts;
        EXPECT_TRUE(player.Launch());
        // The attempt limit ends the loop for a player who can't get any further.
        while (SavedLevel() < toLevel && attempts.size() < mostAttempts)
            attempts.push_back(player.PlayAttempt().value());
        return attempts;
    }
};

TEST_P(Difficulty, AGoodPlayerReachesLevel31WithSomeLosses) {
    Player player(*this, Style::Good);
    const Attempts attempts = Play(player, 31, 60);
    const std::vector<int> lost = LevelsLost(attempts);
    SCOPED_TRACE("lost " + testing::PrintToString(lost));
    EXPECT_EQ(SavedLevel(), 31);
    // Fatal, because the next lines read the first two entries. The second loss must lie beyond
    // level 4, so the hard level is lost exactly once.
    ASSERT_GE(lost.size(), 4u);
    EXPECT_EQ(lost[0], HARD_LEVEL);
    EXPECT_GT(lost[1], HARD_LEVEL);
    for (const Attempt& attempt : attempts) {
        if (!attempt.won) continue;
        EXPECT_GE(attempt.seconds, 15) << attempt.level;
        EXPECT_LE(attempt.seconds, 90) << attempt.level;
    }
}

TEST_P(Difficulty, WithoutUpgradesAPlayerIsStoppedBeforeLevel15) {
    Player player(*this, Style::NoUpgrades);
    Play(player, 15, 40);
    EXPECT_GT(SavedLevel(), HARD_LEVEL);
    EXPECT_LT(SavedLevel(), 15);
}

TEST_P(Difficulty, AnIdlePlayerWinsNothingFromLevel2On) {
    Player player(*this, Style::Idle);
    // Level 3 would be reached only by winning level 2, and five attempts are allowed for that.
    Play(player, 3, 5);
    EXPECT_EQ(SavedLevel(), 2);
}

TEST_P(Difficulty, AClumsyNewcomerWinsTheFirstThreeLevels) {
    for (const UnitType opening : {UnitType::Melee, UnitType::Barrier, UnitType::Range}) {
        Player player(*this, Style::NoUpgrades);
        player.habits = {MoveOn, FollowLesson, Scribble(opening), PressPlay};
        // Three attempts for three levels leave no room for a retry.
        EXPECT_THAT(LevelsLost(Play(player, HARD_LEVEL, 3)), testing::IsEmpty()) << static_cast<int>(opening);
        // The next opening must meet the same conditions: the emptied save is stored before the
        // restart, and the generator is seeded again because the constructor does so only once per
        // test.
        SaveManager::ResetSave();
        SaveManager::SaveGame();
        Restart();
        Random().Seed(GetParam());
    }
}

// Range leaves out its end, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, Difficulty, testing::Range(1, 6), testing::PrintToStringParamName());

}  // namespace
