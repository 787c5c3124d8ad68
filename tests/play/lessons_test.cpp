/*
 * Plays the lessons and the two powers with a player who does what the prompts say, and checks the
 * order of the prompts, the pace of the game, the tokens and what survives a restart. The player
 * works through a list of habits, of which the first is the fixture's Look: it notes each new
 * overlay in seen and runs atEachOverlay, through which a test can misbehave at each step. Reach
 * stops at a named prompt, and FinishTheAttempt plays on to the end and checks that no overlay or
 * changed pace is left. The last tests open a separate scene and start their tutorials by hand.
 */
#include "battle/catalogue/unit_data_base.h"
#include "battle/units/unit.h"
#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "meta/plane/pop_up_reward.h"
#include "meta/skins/barracks_manager.h"
#include "platform/camera.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "playtest/habits.h"
#include "playtest/save_watch.h"
#include "playtest/tactics.h"
#include "playtest/tour/tour.h"
#include "screens/framework/ui_manager.h"
#include "support/gestures.h"
#include "tutorials/phases/phase_tutorials.h"
#include "tutorials/steps/tutorial_screen.h"

using namespace Vostrel;
using namespace playtest;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The order matters: the tests compare it with the overlays seen, and the first five names are
// also the whole lesson on a retry of level 4.
const std::vector<std::string> FIRST_LESSON{"PickBarrier", "DrawBarriers", "WallDone",  "PickPolice", "DrawPolice",
                                            "PoliceDone",  "PickTruck",    "DrawTruck", "TruckDone",  "Energy"};

GameData& Save() { return SaveManager::currentSave(); }
bool IsLevelRunning() { return LevelManager::Instance()->IsLevelStarted; }
std::vector<Ref<Unit>> Enemies() { return Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy); }
std::vector<Ref<Unit>> Allies(UnitType type) { return Unit::GetUnitsOfType(type, UnitOwner::Ally); }

/// The name of the overlay that is up, if any.
std::string Overlay() {
    // Without a tutorial screen the name is empty, which the tests read as "no lesson is up".
    const Ref<TutorialScreen> screen = Scenes::Find<TutorialScreen>();
    return screen ? screen->Owner().name : "";
}

/// The shipped game, played by touches alone by someone who does only what the prompts say.
class Lessons : public TestWorld {
protected:
    Lessons() {
        // Look stands first, so that an overlay is noted and any mischief done before another
        // habit answers the prompt.
        player.habits = {[this](Player&) { return Look(); }, MoveOn, FollowLesson, PressPlay};
    }

    /// No lesson has been given yet.
    void StartAt(int level) {
        tour.StartAt(level, [](GameData& save) {
            save.haveCompleteUpgradeTutorial = save.haveRetryTutorialLevel = false;
            save.haveDoneNukeTutorial = save.haveDoneSWATTutorial = false;
        });
        // Cleared after the start, so that seen covers only this game.
        seen.clear();
    }

    void QuitAndRelaunch() {
        world->SetPaused(true);  // as closing the window does
        KillAndRelaunch();
    }

    /// Nothing more is saved.
    void KillAndRelaunch() {
        Restart();
        ASSERT_TRUE(player.Launch());
        seen.clear();
    }

    // Lets the player follow the prompts up to the named one and stops there with that step still
    // undone. The short wait lets the overlay settle before a test acts on it.
    void Reach(std::string_view overlay) {
        ASSERT_TRUE(player.PlayUntil([overlay] { return Overlay() == overlay; }, 200)) << overlay;
        Wait(0.5f);
    }

    // Opens the exit panel and stays in the game. Tests use it to see whether a pause that was
    // there before outlives the panel's own.
    void CancelTheExitPanel() {
        PressBack(*this);
        tour.Press("bg/cancel");
        Step(2);
    }

    void FinishTheAttempt() {
        ASSERT_TRUE(player.PlayAttempt()) << "stuck at " << Overlay();
        // However the attempt ended, the lesson must have given back the normal pace and taken its
        // overlay away.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Overlay(), "");
    }

    Tour tour{*this, {}};
    // The tour's own player, not a second one, so the habits set in the constructor also guide
    // what the tour does. The tour has to be declared first for this reference to bind to it.
    Player& player = tour.player;
    std::vector<std::string> seen;
    // Run by Look once for each new overlay; left empty, nothing happens.
    Action atEachOverlay;

private:
    // Returns false when nothing is new, which leaves the turn to the next habit. Only the last
    // name is compared, so an overlay that comes back after another one is noted again.
    bool Look() {
        if (Overlay().empty() || (!seen.empty() && seen.back() == Overlay())) return false;
        seen.push_back(Overlay());
        if (atEachOverlay) atEachOverlay();
        return true;
    }
};

TEST_F(Lessons, ThePromptsAloneWinTheFirstLevel) {
    ASSERT_TRUE(player.Launch());
    FinishTheAttempt();
    EXPECT_EQ(Save().Level(), 2);
    EXPECT_THAT(seen, ElementsAreArray(FIRST_LESSON));
}

TEST_F(Lessons, TheWallStepWaitsInSlowMotionForTheSixthBarrier) {
    StartAt(1);
    Reach("DrawBarriers");
    // Five barriers are one short, so the prompt and the slow motion have to stay.
    player.Draw(RowOf(UnitType::Barrier, 5, 0, 4));
    Wait(1);
    EXPECT_EQ(Allies(UnitType::Barrier).size(), 5u);
    EXPECT_EQ(Overlay(), "DrawBarriers");
    EXPECT_EQ(Time::Scale(), 0.25f);
    player.Draw(RowOf(UnitType::Barrier, 1, 0, 2));
    // The pace comes back gradually, so the check waits until that is over.
    Wait(1.6f);
    EXPECT_EQ(Overlay(), "WallDone");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Lessons, TheCrowdStopsForAnIdlePlayerAndTheRescueHoldsUntilPoliceAreDrawn) {
    StartAt(1);
    Reach("PickBarrier");
    // Nobody plays during this wait, and the frozen crowd must not punish it.
    Wait(60);
    EXPECT_EQ(Overlay(), "PickBarrier");
    EXPECT_EQ(Time::Scale(), 0);

    Reach("DrawBarriers");
    tour.Press("Skip");
    Reach("DrawPolice");
    player.Draw(RowOf(UnitType::Barrier, 7, 0, -1));  // the wrong thing, in the wrong place
    tour.WaitFor("Lessons/Rescue", 120);
    // Closing the exit panel ends its own pause but not the one of the rescue.
    CancelTheExitPanel();
    Wait(5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(LevelManager::CurrentEnergy(), 80);
    // The overlay may go only once police are drawn, which the player's habits do here.
    ASSERT_TRUE(player.PlayUntil([] { return Overlay().empty(); }, 5));
    EXPECT_GE(Allies(UnitType::Melee).size(), 5u);
    FinishTheAttempt();
}

TEST_F(Lessons, SkippingEverythingLosesAndTheLessonStartsOver) {
    StartAt(1);
    // Placed right behind Look, so each prompt is still noted, but ahead of the habit that would
    // follow it.
    player.habits.insert(player.habits.begin() + 1, [](Player& someone) {
        someone.hand.Press(Tour::Find("Skip"));
        return bool(Tour::Find("Skip"));
    });
    FinishTheAttempt();
    EXPECT_EQ(Save().Level(), 1);
    Reach("PickBarrier");
}

TEST_F(Lessons, TheFirstTryOfLevel4IsHardAndItsRetriesTeachUntilTheGameIsClosed) {
    // Plays on until the first enemy is there and reads its health, which tells the hard first try
    // from the eased retries.
    const auto firstEnemyHealth = [this] {
        EXPECT_TRUE(player.PlayUntil([] { return !Enemies().empty(); }, 60));
        return Enemies().at(0)->Health();
    };
    StartAt(4);
    const double hardHealth = firstEnemyHealth();
    FinishTheAttempt();
    EXPECT_THAT(seen, IsEmpty());
    // The retry halves the health; the tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(firstEnemyHealth(), hardHealth / 2, 1);

    Reach("DrawPolice");
    // Retrying in the middle of a lesson must not carry its overlay or its slow motion into the
    // new attempt.
    tour.Press("Retry");
    Wait(2);
    EXPECT_EQ(Overlay(), "");
    EXPECT_EQ(Time::Scale(), 1);

    Reach("PickBarrier");
    // WaitUntil lets the world run without the player, so the level goes on behind the unanswered
    // prompt until it is lost.
    ASSERT_TRUE(WaitUntil([] { return !IsLevelRunning(); }, 200)) << "lost in slow motion";
    Wait(1);
    EXPECT_EQ(Overlay(), "");
    EXPECT_EQ(Time::Scale(), 1);

    seen.clear();
    FinishTheAttempt();
    // On a retry the lesson ends with drawing police; trucks and energy are left out.
    EXPECT_THAT(seen, ElementsAreArray(FIRST_LESSON.begin(), FIRST_LESSON.begin() + 5));

    StartAt(4);
    FinishTheAttempt();
    QuitAndRelaunch();
    // Closing the game ends the teaching, while the enemies stay eased.
    EXPECT_NEAR(firstEnemyHealth(), hardHealth / 2, 1);
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(Lessons, EachFeatureIsTaughtOnceAndPaidForByTheLesson) {
    StartAt(5);
    const int policeLevel = UnitDataBase::Instance()->GetUnitLevel(UnitType::Melee);
    Reach("Nuke");
    // The lesson itself pays for this level of the police.
    EXPECT_EQ(UnitDataBase::Instance()->GetUnitLevel(UnitType::Melee), policeLevel + 1);
    EXPECT_EQ(Save().NukeTokens(), 1);
    // The player follows the prompt and fires the token that the lesson gave.
    ASSERT_TRUE(player.PlayUntil([] { return Enemies().empty(); }, 10));
    EXPECT_EQ(Save().NukeTokens(), 0);
    FinishTheAttempt();
    EXPECT_THAT(seen, ElementsAre("Upgrade", "Nuke"));
    QuitAndRelaunch();
    FinishTheAttempt();
    EXPECT_THAT(seen, IsEmpty());

    // Clears one flag only, so that no other lesson mixes with this one.
    tour.StartAt(10, [](GameData& save) { save.haveDoneSWATTutorial = false; });
    ASSERT_TRUE(player.PlayUntil([] { return !Allies(UnitType::All).empty(); }, 30));
    EXPECT_THAT(seen, ElementsAre("Swat"));
    EXPECT_EQ(Save().SpecialTokens(), 0);
    QuitAndRelaunch();
    FinishTheAttempt();
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(Lessons, TheUpgradeLessonOverASkinAtItsLastTierLevelsThePoliceAlone) {
    StartAt(5);
    Reach("Upgrade");
    BarracksManager& barracks = *BarracksManager::Instance();
    while (!barracks.IsCurrentSkinMaxedUp(UnitType::Melee)) barracks.TierUpSkin(UnitType::Melee);
    // Read once the skin is at its last tier, so that only the level given by the lesson is
    // counted.
    const int policeLevel = UnitDataBase::Instance()->GetUnitLevel(UnitType::Melee);
    ASSERT_TRUE(player.PlayUntil([] { return Overlay() != "Upgrade"; }, 30));
    EXPECT_EQ(UnitDataBase::Instance()->GetUnitLevel(UnitType::Melee), policeLevel + 1);
}

TEST_F(Lessons, NoMischiefAtAnyStepTrapsThePlayer) {
    // Each of these is run by Look as soon as a new prompt appears, before the player answers it.
    // Afterwards the attempt must still come to an end by following the prompts.
    const std::pair<const char*, Action> mischiefs[] = {
        {"dawdles", [this] { Wait(25); }},
        {"taps outside the hole",
         [this] {
             for (const float height : {0.2f, 0.5f, 0.8f}) Tap(*this, Viewport::Size() * Vec2(0.3f, height));
         }},
        {"spends everything on the wrong thing",
         [this] {
             // Asks again before each row, as the level may have ended in the meantime.
             for (int row = 0; row < 3 && IsLevelRunning(); ++row) {
                 player.Draw(RowOf(Overlay() == "DrawBarriers" ? UnitType::Melee : UnitType::Barrier, 7, 0, 1 + row));
             }
         }},
        {"loses the barriers",
         [this] {
             // Five barriers, one fewer than the step asks for, so it is still open when they are
             // lost.
             if (Overlay() == "DrawBarriers") player.Draw(RowOf(UnitType::Barrier, 5, 0, 3));
             Wait(0.5f);
             for (const Ref<Unit>& barrier : Allies(UnitType::Barrier)) barrier->Kill();
         }},
        {"presses the back key", [this] { CancelTheExitPanel(); }},
        {"looks away",
         [this] {
             // Goes away first and comes back second, so the world ends up focused and running.
             for (const bool away : {true, false}) {
                 world->SetFocused(!away);
                 world->SetPaused(away);
                 Step();
             }
         }},
    };
    for (const auto& [what, mischief] : mischiefs) {
        atEachOverlay = mischief;
        // Level 1 has the first lesson, level 5 the upgrade and the nuke, and level 10 the SWAT.
        for (const int level : {1, 5, 10}) {
            SCOPED_TRACE(fmt::format("{} on level {}", what, level));
            StartAt(level);
            FinishTheAttempt();
            // The mischief runs only when an overlay appears, so without one the round would pass
            // and prove nothing.
            EXPECT_THAT(seen, testing::Not(IsEmpty()));
        }
    }
}

TEST_F(Lessons, QuittingAtAnyStepLeavesAGameThatCanBePlayed) {
    StartAt(1);
    // Quits once at each of the ten prompts, one after the other, on the same save.
    for (const std::string& overlay : FIRST_LESSON) {
        Reach(overlay);
        QuitAndRelaunch();
    }
    FinishTheAttempt();
    struct Quit {
        int level;
        const char* overlay;
        bool killed;  // rather than closed, just after the lesson gave its token
    };
    // The sum serves both lessons, as each gives a token of its own kind.
    const auto tokens = [] { return Save().NukeTokens() + Save().SpecialTokens(); };
    for (const auto& [level, overlay, killed] :
         {Quit{5, "Upgrade", false}, {5, "Nuke", false}, {10, "Swat", false}, {5, "Nuke", true}, {10, "Swat", true}}) {
        SCOPED_TRACE(fmt::format("{}{}", overlay, killed ? ", killed" : ""));
        StartAt(level);
        Reach(overlay);
        // Counted with the prompt up, when the token has been given but not used. After the
        // restart it must be neither lost nor given twice, even if the game was killed.
        const int given = tokens();
        killed ? KillAndRelaunch() : QuitAndRelaunch();
        EXPECT_EQ(tokens(), given);
        FinishTheAttempt();
        // A lesson that was reached is not given again, although the player quit before following
        // it.
        EXPECT_THAT(seen, testing::Not(testing::Contains(overlay)));
    }
}

TEST_F(Lessons, APowerLessonStaysFrozenUnderOtherPausesThatEnd) {
    StartAt(10);
    Reach("Swat");
    CancelTheExitPanel();
    EXPECT_EQ(Time::Scale(), 0);
    UIManager::Instance()->ShowPopUpReward({10, RewardType::Energy, "Gift"});
    // The player's own habits put the popup away. The freeze that remains afterwards is the
    // lesson's.
    ASSERT_TRUE(player.PlayUntil([] { return !UIManager::Instance()->popUpReward->IsDisplayed; }, 10));
    EXPECT_EQ(Overlay(), "Swat");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(player.PlayUntil([] { return !Allies(UnitType::All).empty(); }, 10));
}

TEST_F(Lessons, ASlowMotionLessonStandsStillBehindAPopupAndKeepsItsPaceWhenItCloses) {
    StartAt(1);
    Reach("DrawBarriers");
    // Six barriers complete the wall, and the popup then opens while the lesson is still speeding
    // the game up again.
    player.Draw(RowOf(UnitType::Barrier, 6, 0, 4));
    ASSERT_TRUE(WaitUntil([] { return Overlay() == "WallDone"; }, 3));
    ASSERT_LT(Time::Scale(), 1) << "the lesson has only begun to give the normal speed back";
    UIManager::Instance()->ShowPopUpReward({10, RewardType::Energy, "Gift"});
    // Behind the popup the lesson speeds up, then slows down again after its breather.
    bool ran = false;
    // The condition runs again and again during the wait, so ran stays true if the game moved at
    // even one of those moments.
    ASSERT_TRUE(WaitUntil(
        [&ran] {
            ran |= Time::Scale() != 0;
            return Overlay() == "PickPolice";
        },
        5));
    Wait(1);
    EXPECT_FALSE(ran) << "the crowd walked on behind the popup";
    EXPECT_EQ(Time::Scale(), 0);
    tour.Press("Offer/Panel/Close");
    Step(2);
    // The pace is the one the lesson asks for now, at PickPolice, and not the one at which the
    // popup opened.
    EXPECT_EQ(Time::Scale(), 0.25f);
}

using Powers = Lessons;

TEST_F(Powers, BothAreBoughtAndFiredOnceALevel) {
    // The 10 gems pay for exactly one nuke and one SWAT, which leaves 0 at the end.
    tour.StartAt(12, [](GameData& save) { save.SetGems(10); });
    ASSERT_TRUE(player.PlayUntil([] { return Enemies().size() > 3; }, 30));
    tour.Press("NukeButton");
    tour.Press("Offer/Buy");
    // A bought nuke falls while the game still stands, and the pace returns once the enemies are
    // gone.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(WaitUntil([] { return Enemies().empty(); }, 2));
    EXPECT_EQ(Time::Scale(), 1);
    tour.Press("NukeButton");
    // With the one nuke of this level fired, the button no longer makes an offer.
    EXPECT_FALSE(Tour::Find("Offer"));

    tour.Press("SwatButton");
    tour.Press("Offer/Buy");
    EXPECT_EQ(Time::Scale(), 1);
    Wait(4);
    // Nothing else was drawn in this test, so the one ally is what the SWAT brought.
    EXPECT_EQ(Allies(UnitType::All).size(), 1u);
    EXPECT_FALSE(Tour::Find("helicopter"));
    EXPECT_EQ(Save().Gems(), 0);
    EXPECT_EQ(Save().NukeTokens(), 0);
    EXPECT_EQ(Save().SpecialTokens(), 0);
}

TEST_F(Powers, ANukeLeavesAPauseThatBeganInItsFallAlone) {
    // The plane's offer keeps its pause. Behind the exit panel game time stands still and the bomb waits; Stay lets it
    // fall and gives the pace back.
    for (const bool bought : {false, true}) {
        for (const bool panel : {false, true}) {
            const std::string row = fmt::format("bought: {}, behind the exit panel: {}", bought, panel);
            tour.StartAt(12, [bought](GameData& save) {
                save.SetNukeTokens(bought ? 0 : 1);
                save.SetGems(40);
            });
            ASSERT_TRUE(player.PlayUntil([] { return Enemies().size() > 3; }, 30));
            tour.Press("NukeButton");
            if (bought) tour.Press("NukePopup/Popup/Offer/Buy");
            // Buying leaves the offer's pause in place, while a nuke from a token falls with the
            // game running.
            EXPECT_EQ(Time::Scale(), bought ? 0 : 1) << row;
            if (panel) {
                PressBack(*this);
            } else {
                UIManager::Instance()->ShowPopUpReward({10, RewardType::Energy, "Gift"});  // as a bonus plane does
            }
            if (panel) {
                // Game time, unlike the three seconds waited next, must not pass behind the panel.
                const float held = Time::Now();
                Wait(3);
                EXPECT_FALSE(Enemies().empty()) << "the bomb fell behind the panel; " << row;
                EXPECT_EQ(Time::Now(), held) << "game time ran behind the panel; " << row;
                tour.Press("bg/cancel");
            }
            EXPECT_TRUE(WaitUntil([] { return Enemies().empty(); }, 3)) << row;
            Wait(2);
            // The exit panel has been closed, so the game runs again. The reward popup is still
            // open, so its pause must have outlived the nuke's.
            EXPECT_EQ(Time::Scale(), panel ? 1 : 0) << row;
        }
    }
}

TEST_F(Powers, TwoOffersOpenedWithTwoFingersHoldTheGameUntilBothClose) {
    // The SWAT offer goes by its close button, or by its gem button, which leaves the shop over the game.
    for (const bool toTheShop : {false, true}) {
        SCOPED_TRACE(toTheShop ? "the SWAT offer opens the shop" : "the SWAT offer closes");
        tour.StartAt(12);
        ASSERT_TRUE(player.PlayUntil(IsLevelRunning, 30));
        const Vec2 nukeButton = *Hand::PointOn(Tour::Find("NukeButton"));
        // The second finger goes down on the nuke button before the SWAT button is pressed and
        // comes up after it. In this way the nuke's offer can still open although the SWAT's is
        // already up.
        engine::InputFeed::Press(nukeButton, 1);
        tour.Press("SwatButton");
        engine::InputFeed::Release(nukeButton, 1);
        // Kept here because the overlay is switched off while the offers are up, and the checks
        // need the same object later on.
        const Ref<Object> overlay = UIManager::Instance()->overlayToDisableWhenSreenAreOpened;
        tour.Press(toTheShop ? "SwatPopup/Popup/Offer/Gems/Buy" : "SwatPopup/Popup/Offer/Close");
        Wait(1);
        EXPECT_EQ(Time::Scale(), 0) << "the nuke's offer is still up";
        EXPECT_FALSE(overlay->IsActive()) << "the spawn arrows came back over the nuke's offer";
        tour.Press("NukePopup/Popup/Offer/Close");
        // The pause belongs to whatever is still open: closing the last offer frees the game, but
        // the shop goes on holding it.
        EXPECT_EQ(Time::Scale(), toTheShop ? 0 : 1);
        EXPECT_EQ(overlay->IsActive(), !toTheShop);
        if (!toTheShop) continue;
        const Ref<Unit> marcher = Enemies().at(0);
        const Vec3 place = marcher->Position();
        Wait(2);
        EXPECT_EQ(glm::distance(marcher->Position(), place), 0) << "the crowd marched on behind the shop";
        EXPECT_FALSE(overlay->IsActive()) << "the spawn arrows came back over the shop";
        tour.Press("Canvas/Shop/Bar/Back");
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(overlay->IsActive());
    }
}

TEST_F(Powers, WithoutGemsTheOfferLeadsToTheShopAndBackAndItEndsWithTheAttempt) {
    // Four gems are too few for the nuke, so its buy button leads to the shop instead.
    tour.StartAt(7, [](GameData& save) { save.SetGems(4); });
    ASSERT_TRUE(player.PlayUntil(IsLevelRunning, 30));
    EXPECT_FALSE(Tour::Find("SwatButton"));
    tour.Press("NukeButton");
    tour.Press("Offer/Buy");
    tour.WaitFor("Canvas/Shop");
    // The player's habits find the way out of the shop, back to the same attempt.
    ASSERT_TRUE(player.PlayUntil([] { return bool(Tour::Find("HUD")); }, 10));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Save().Gems(), 4);

    tour.Press("NukeButton");
    const Ref<Unit> marcher = Enemies().at(0);
    const Vec3 place = marcher->Position();
    CancelTheExitPanel();
    Wait(3);
    EXPECT_EQ(Time::Scale(), 0) << "the popup still holds the game";
    EXPECT_EQ(glm::distance(marcher->Position(), place), 0) << "the crowd marches on";
    Time::SetScale(1);  // as anything that ends the popup's pause would
    // Nobody plays on here, so the attempt is lost by itself and has to take the open popup with
    // it.
    tour.WaitFor("Defeat", 120);
    Wait(1);
    EXPECT_FALSE(Tour::Find("NukePopup/Popup"));
}

TEST_F(Powers, TwoLossesInARowEarnAFreeNuke) {
    tour.StartAt(7);
    FinishTheAttempt();
    FinishTheAttempt();
    // The free nuke must wait for two losses; neither of those attempts may show the lesson.
    EXPECT_THAT(seen, IsEmpty());
    FinishTheAttempt();
    EXPECT_THAT(seen, ElementsAre("Nuke"));
    EXPECT_EQ(Save().totalFreeNukeUsed, 1);
}

// Runs the tutorials of the "Phases" scene, which the tests open directly and not through the
// normal launch. Open prepares the save before the scene loads, and Begin then builds one tutorial
// by its type name and starts it.
class PhaseLessons : public Lessons {
protected:
    void Open(int level) {
        tour.PrepareSave(level);
        Instantiate(Assets::Load<Template>("templates/managers/bridge"));
        LoadScene("Phases");
    }

    Ref<Tutorial> Begin(std::string_view type) {
        // Doubled braces stand for single ones in the format string, so "Tutorial1" gives
        // {"Tutorial1": {}}.
        const Ref<Tutorial> tutorial = Make(fmt::format(R"({{"{}": {{}}}})", type))->Get<Tutorial>();
        tutorial->InitTutorial();
        return tutorial;
    }

    // Lets the world run for 0.7 seconds first, so that a fade is over and the result is plainly 0
    // or 1.
    float PanelAlpha() {
        Wait(0.7f);
        return Tour::Find("HUD/Phases")->Get<CanvasGroup>()->alpha;
    }
};

TEST_F(PhaseLessons, PickThenDrawUnlocksUpgrades) {
    Open(1);
    const playtest::SaveWatch watch(*this);
    ASSERT_TRUE(player.PlayUntil(IsLevelRunning, 10));
    const Ref<Tutorial> tutorial = Begin("Tutorial1");
    EXPECT_EQ(PanelAlpha(), 1);
    EXPECT_TRUE(Tour::Find("Phases/Shade"));
    player.Select(UnitType::Melee);
    EXPECT_EQ(PanelAlpha(), 1);
    // Picking the unit takes the shade away but keeps the panel up, because the drawing is still
    // to be done.
    EXPECT_FALSE(Tour::Find("Phases/Shade"));
    player.Draw(RowOf(UnitType::Melee, 1, 0, 3));
    EXPECT_EQ(PanelAlpha(), 0);
    EXPECT_TRUE(tutorial->IsOver());
    EXPECT_TRUE(Save().UpgradeUnlocked());
}

TEST_F(PhaseLessons, TheHandsShowBarriersThenThePoliceCardThenPolice) {
    Open(1);
    ASSERT_TRUE(player.PlayUntil(IsLevelRunning, 10));
    Begin("Tutorial3");
    EXPECT_EQ(PanelAlpha(), 1);
    // The hand points to the left half for barriers and, further down, to the right half for
    // police.
    EXPECT_LT(Tour::Find("DrawHand")->Position().x, 0);
    player.Draw(RowOf(UnitType::Barrier, 2, 0, 4));
    Wait(0.5f);
    EXPECT_FALSE(Tour::Find("DrawHand"));
    // The second hand sits exactly on the police card, which shows what to pick next.
    EXPECT_EQ(Tour::Find("BarHand")->Position(), Tour::Find("UnitBar/Melee")->Position());
    player.Select(UnitType::Melee);
    EXPECT_EQ(PanelAlpha(), 1);
    EXPECT_GT(Tour::Find("DrawHand")->Position().x, 0);
    player.Draw(RowOf(UnitType::Melee, 1, 0, 2));
    EXPECT_EQ(PanelAlpha(), 0);
}

TEST_F(PhaseLessons, TheUpgradeHintComesAndGoesOnLevel2Only) {
    Open(3);
    // On another level the tutorial does not even switch on, so there is no hint to wait for.
    EXPECT_FALSE(Begin("Tutorial2")->IsOn());
    Open(2);
    Begin("Tutorial2");
    EXPECT_TRUE(Tour::Find("UpgradeHint"));
    Wait(0.5f);
    EXPECT_FALSE(Tour::Find("UpgradeHint"));
}

}  // namespace
