/*
 * Plays a new save to level 12 by pressing what is on screen, stopping on the way to sign in and
 * to take the video offer. Each payment is measured as a change in the current save, and the
 * totals are compared again after a restart. The helpers build on one another: PlayToLevel leaves
 * the win screen up, and SignIn goes home from there.
 */
#include "battle/catalogue/unit_data_base.h"
#include "kit/save/save_manager.h"
#include "platform/storage.h"
#include "playtest/tour/tour.h"
#include "support/test_world.h"

using namespace Vostrel;
using namespace playtest;

namespace {

/// The shipped game and its offline services, played by touches alone.
class BetweenLevels : public TestWorld {
public:
    static GameData& Save() { return SaveManager::currentSave(); }

    // The path is looked up again after the pause, since the object found first may be gone by
    // then. A failed ASSERT leaves only this function, so a caller that must stop has to check for
    // it.
    void Press(std::string_view path) {
        ASSERT_TRUE(WaitUntil([path] { return Hand::CanPress(Tour::Find(path)); })) << path;
        Wait(0.7f);
        ASSERT_TRUE(player.hand.Press(Tour::Find(path))) << path;
    }

    /// Stops on the win screen.
    void PlayToLevel(int level) {
        // The limit of 20 attempts covers the whole call, not each level, so a player who keeps
        // losing fails the test instead of looping without end.
        for (int attempts = 0; Save().Level() < level; ++attempts) {
            ASSERT_LT(attempts, 20) << "at level " << Save().Level();
            ASSERT_TRUE(player.PlayAttempt());
        }
    }

    /// The gems that it paid.
    double SignIn() {
        EXPECT_TRUE(player.ReachHome());
        const double before = Save().Gems();
        Press("SignInButton");
        Press("SignIn/Panel/Buttons/Take");
        const double paid = Save().Gems() - before;
        EXPECT_TRUE(player.ReachHome());
        EXPECT_FALSE(Tour::Find("SignInButton"));
        return paid;
    }

    Player player{*this, Style::Good};
};

TEST_F(BetweenLevels, ANewSaveReachesLevel12AndKeepsWhatItEarned) {
    ASSERT_TRUE(player.Launch());
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(6));
    EXPECT_EQ(SignIn(), 10);

    ASSERT_NO_FATAL_FAILURE(PlayToLevel(8));
    const double coins = Save().Coins(), gems = Save().Gems();
    Press("Victory/Offer/Claim");
    Press("video/Close");
    Wait(5);
    EXPECT_EQ(Save().Coins(), coins) << "a video that is closed early pays nothing";
    Press("Victory/Offer/Claim");
    ASSERT_TRUE(WaitUntil([] { return !Tour::Find("Victory"); }));
    EXPECT_GT(Save().Coins(), coins);
    EXPECT_GT(Save().Gems(), gems);

    // A day has to pass before the sign-in button is offered again.
    now = now + DateTime::DAY;
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(12));
    EXPECT_EQ(SignIn(), 15);

    // This must be a copy: Save() gives a reference to the live record, which would make the
    // checks below compare the record with itself.
    const GameData earned = Save();
    const int meleeLevel = UnitDataBase::Instance()->GetUnitLevel(UnitType::Melee);
    EXPECT_GT(meleeLevel, 1);

    world->SetPaused(true);  // as closing the window does
    Restart();
    ASSERT_TRUE(player.Launch());
    Wait(2);
    EXPECT_EQ(Save().Level(), 12);
    EXPECT_EQ(Save().Coins(), earned.Coins());
    EXPECT_EQ(Save().Gems(), earned.Gems());
    EXPECT_EQ(UnitDataBase::Instance()->GetUnitLevel(UnitType::Melee), meleeLevel);
    EXPECT_EQ(Preferences::GetInt("SignDay"), 2);
    EXPECT_TRUE(Tour::Find("Home"));
    EXPECT_FALSE(Tour::Find("SignInButton"));
}

}  // namespace
