/*
 * Plays the endless mode through its real screens and checks what carries over between waves and
 * runs: cards, coins, posts, wounds and the clock. The Endless fixture enters a run and puts
 * police on the street; its helpers then end a wave by force, replace the offered cards and take
 * one, which starts the next wave. Shop purchases and popups are reached by pressing objects found
 * by their path. The Leaderboard fixture needs no run and builds a board from an inline template.
 */
#include "playtest/endless.h"

#include "battle/bonuses/bonus.h"
#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_tier_data.h"
#include "battle/units/unit.h"
#include "endless/cards/mid_wave.h"
#include "endless/leaderboard/endless_leaderboard.h"
#include "endless/run/endless_managers.h"
#include "engine/input/input_feed.h"
#include "kit/save/save_manager.h"
#include "level/pacing/speed_up_end_game.h"
#include "level/town/level_handler.h"
#include "meta/offers/gift.h"
#include "meta/skins/barracks_manager.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui_graphics.h"
#include "playtest/clock_watch.h"
#include "playtest/tactics.h"
#include "playtest/tour/tour.h"
#include "support/test_world.h"

using namespace Vostrel;
using namespace Vostrel::EndlessMode;
using namespace playtest;
using testing::HasSubstr;

namespace {

GameData& Save() { return SaveManager::currentSave(); }
EndlessGameManager& Game() { return *EndlessGameManager::EndlessInstance; }
std::vector<Ref<Unit>> Police() { return Unit::GetUnitsOfType(UnitType::Melee, UnitOwner::Ally); }
std::vector<Ref<Unit>> Enemies() { return Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy); }
// Needs the History object to exist, since the result of Find is used unchecked.
std::size_t HistoryLength() { return Tour::Find("History")->Children().size(); }

/// In wave 1 of the shipped scene, with three police on the street.
class Endless : public TestWorld {
public:
    void SetUp() override {
        Tour(*this, {}).StartAt(6);
        // Start is tried only once Enter has succeeded. A fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(run.Enter() && run.Start());
        Wait(0.5f);
        DrawPolice(3, 3);
        ASSERT_EQ(Police().size(), 3);
    }

    void DrawPolice(int count, float ahead) {
        EXPECT_TRUE(player.Draw(RowOf(UnitType::Melee, count, 0, ahead)));
        Wait(0.5f);
    }

    void ClearWave() {
        // The sweep is repeated at each poll, because enemies that appear after one sweep would
        // keep the wave going. It reports success only when the level has stopped running.
        const auto isCleared = [] {
            for (const Ref<Unit>& enemy : Enemies()) enemy->Kill();
            return !IsLevelRunning();
        };
        // A failed ASSERT leaves only this helper, and the calling test goes on. The same holds
        // for WinCard and Press.
        ASSERT_TRUE(WaitUntil(isCleared, 60));
        Wait(1);
    }

    /// Makes these the cards on the table.
    static Ref<SCR_EndlessMidWave> Deal(const std::string& card, UnitType type) {
        const auto screen = Scenes::Find<SCR_EndlessMidWave>();
        // Each slot gets the same card, so the outcome depends neither on the random offer nor on
        // which slot is taken.
        std::ranges::fill(screen->choosenBonus,
                          SCR_EndlessMidWave::EndlessBonus{Assets::Load<Bonus>("data/endless/cards#" + card), type});
        return screen;
    }

    // Starts from a wave under way and ends in the following one, so calls can be chained: four in
    // a row lead from wave 1 to wave 5.
    void WinCard(const std::string& card, UnitType type) {
        ClearWave();
        Deal(card, type);
        ASSERT_TRUE(run.TakeCard());
    }

    void Press(std::string_view path) {
        ASSERT_TRUE(player.hand.Press(Tour::Find(path))) << path;
        Wait(1.2f);
    }

    Player player{*this, Style::Good};
    EndlessRun run{player};
};

TEST_F(Endless, CardsActOnTheLivingAndTheLaterDrawnUntilTheRunEnds) {
    // Packs the three values into one vector, so that a single distance compares them all.
    const auto stats = [](Ref<Unit> unit) { return glm::dvec3(unit->Health(), unit->AttackDamage(), unit->Speed()); };
    const auto expectAll = [&](glm::dvec3 expected) {
        // An empty street would pass this loop, which is why the number of police is checked
        // before each use.
        for (const Ref<Unit>& unit : Police()) EXPECT_LT(glm::distance(stats(unit), expected), 0.001);
    };
    // Must be read before the first card, as both later comparisons build on it.
    const glm::dvec3 plain = stats(Police().front());
    for (const char* card : {"police_health", "police_damage", "police_pace", "police_health"})
        WinCard(card, UnitType::Melee);
    // A card for another unit type, which must leave the police as they are yet still count in the
    // history.
    WinCard("truck_damage", UnitType::Range);
    Wait(0.5f);
    // Drawn after the cards were won, so these two show that the cards also reach newcomers: 3 + 2
    // = 5 police with equal values.
    DrawPolice(2, 5);
    EXPECT_EQ(Police().size(), 5);
    // Both health cards together give 1.5, so 100 plain health becomes 150. Damage and pace have
    // one card each.
    expectAll(plain * glm::dvec3(1.5, 1.2, 1.3));
    EXPECT_EQ(HistoryLength(), 5);

    Press("Retry");
    ASSERT_TRUE(run.Claim() && run.Start());
    EXPECT_EQ(HistoryLength(), 0);
    Wait(0.5f);
    // Bodies used again must have lost the card effects of the run before, so plain values are
    // expected.
    DrawPolice(6, 3);  // the same bodies, from the pool
    EXPECT_EQ(Police().size(), 6);
    expectAll(plain);
}

TEST_F(Endless, OneCardIsTakenAndOneWaveStartsHoweverFastTheTaps) {
    ClearWave();
    int starts = 0;
    Game().onStartWave.Add(this, [&starts] { ++starts; });
    const int energy = LevelManager::CurrentEnergy();
    const Ref<SCR_EndlessMidWave> screen = Deal("energy", UnitType::None);
    // All the cards and the continue button are clicked with no frame between them, so the screen
    // itself has to ignore everything after the first click. A second card taken would show as 200
    // more energy or a second history entry.
    for (const Ref<BonusFrameButton>& card : screen->upgradeButton) card->OnClick();
    screen->continueButton->OnClick();
    Wait(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(LevelManager::CurrentEnergy(), energy + 100);
    EXPECT_EQ(HistoryLength(), 1);
    EXPECT_EQ(Tour::Find("HUD/Top/Level/Label")->Get<Label>()->text, "波次 2");
}

TEST_F(Endless, TheSettingsOpenedAsACardGoesHoldTheWaveItStarts) {
    ClearWave();
    const Ref<SCR_EndlessMidWave> screen = Deal("energy", UnitType::None);
    // The card is held by a finger of its own, so that the hand can press the settings button
    // meanwhile and the card is released only afterwards.
    constexpr int OTHER_FINGER = 1;
    const Vec2 card = Hand::PointOn(screen->upgradeButton.front()->Owner()).value();
    engine::InputFeed::Press(card, OTHER_FINGER);
    // Gives the press a frame of its own before the settings open.
    Step();
    ASSERT_TRUE(player.hand.Press(Tour::Find("MidWave/Top/SettingsButton")));
    engine::InputFeed::Release(card, OTHER_FINGER);  // the card is taken with the settings open
    Step(2);
    // The wave may start under the settings, but the clock must stand still: two seconds later it
    // has to show exactly this value.
    const float shown = Time::Now();
    Wait(2);
    EXPECT_EQ(Time::Now(), shown) << "the wave's lead-in went on under the settings";
    EXPECT_TRUE(IsLevelRunning()) << "the card's outro ended";
    Press("Settings/Panel/Close");
    EXPECT_GT(Time::Now(), shown);
}

TEST_F(Endless, TheClockWatchFollowsAWaveThatALevelUpStartsAfterItsTierUp) {
    // Puts the skin where the next purchase also raises the tier, so the popup stands between the
    // purchase and the wave.
    BarracksManager::Instance()->GetSkinProgressionData(UnitType::Melee, SkinType::Default)._currentSkinLevel = 2;
    Save().SetCoins(1e6);
    ClearWave();
    const ClockWatch watch(*this);
    Press("Melee/Buy");
    Press("TierUp/Continue");
    ASSERT_TRUE(WaitUntil(IsLevelRunning));
    // A cover that does not stop the clock, put up to provoke the watch. Exactly one error is
    // expected, and it must name this object.
    Make(R"({"name": "Plain", "extends": "templates/ui/dimmer"})", Tour::Find("HUD")->Parent());
    Wait(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("game time ran on behind EndlessUI/Canvas/Plain")));
}

TEST_F(Endless, TheClockWatchFollowsEveryRunAndNoVisitToTheBarracks) {
    const ClockWatch watch(*this);
    // The counter hides the fixture's member of the same name, hence `this->run` below. It starts
    // at 2 because SetUp has already begun the first run.
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        WinCard("energy", UnitType::None);
        Wait(1);
        Press("Retry");
        ASSERT_TRUE(this->run.Claim() && this->run.Start());
        const Ref<Object> cover =
            Make(R"({"name": "Plain", "extends": "templates/ui/dimmer"})", Tour::Find("HUD")->Parent());
        Wait(1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("game time ran on behind EndlessUI/Canvas/Plain")));
        // Removed so that it neither covers the buttons nor sets off the watch in the next round.
        Destroy(cover);
    }
    // With no coins the purchase is refused and no wave starts, so the barracks are opened between
    // waves and the watch must stay silent.
    Save().SetCoins(0);
    ClearWave();
    Press("Melee/Buy");  // refused, for want of coins
    Press("MidWave/Bottom/BarracksButton");
    Wait(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "no wave is under way behind the barracks";
}

TEST_F(Endless, SurvivorsReturnToTheirPostsAndMeetEnemiesOfTheWavesLevel) {
    const Ref<Unit> guard = Police().front();
    const Vec3 post = guard->Position();
    // Enough health to outlive the wave, since the same unit is followed into the next one.
    guard->healthPoint = 1e9;
    // The guard must first be seen away from its post, or finding it there later would prove
    // nothing.
    ASSERT_TRUE(WaitUntil([&] { return glm::distance(guard->Position(), post) > 0.6f; }, 30));
    WinCard("energy", UnitType::None);
    Wait(0.5f);
    EXPECT_LT(glm::distance(guard->Position(), post), 0.3f);
    ASSERT_TRUE(WaitUntil([] { return !Enemies().empty(); }));
    EXPECT_EQ(Enemies().front()->level, 2);
    // Shows that a guard moved back to its post still takes up the fight.
    EXPECT_TRUE(WaitUntil([&] { return guard->HasTarget(); }, 30));
}

TEST_F(Endless, ALevelUpIsChargedAndRefusedWhenTheCoinsFallShort) {
    const UnitDataBase& units = *UnitDataBase::Instance();
    // The second round buys at the next level, with the price read again. The accepted purchase of
    // the first round starts the wave that the second round clears.
    for (int purchase = 0; purchase < 2; ++purchase) {
        const int level = units.GetUnitLevel(UnitType::Melee);
        const double price = units.GetLevelUpPrice(UnitType::Melee);
        // One coin short must change nothing and start no wave, while one coin over must leave
        // exactly 1. At a price of 50, that is 49 and then 51.
        Save().SetCoins(price - 1);
        ClearWave();
        Press("Melee/Buy");
        EXPECT_EQ(units.GetUnitLevel(UnitType::Melee), level);
        EXPECT_FALSE(IsLevelRunning());

        Save().SetCoins(price + 1);
        Press("Melee/Buy");
        EXPECT_EQ(units.GetUnitLevel(UnitType::Melee), level + 1);
        EXPECT_NEAR(Save().Coins(), 1, 1e-6);
        EXPECT_TRUE(IsLevelRunning());
    }
}

TEST_F(Endless, ANewTierOrSkinBetweenWavesKeepsTheSurvivorsAndTheirCards) {
    BarracksManager& barracks = *BarracksManager::Instance();
    std::vector<Vec3> posts;
    for (const Ref<Unit>& unit : Police()) posts.push_back(unit->Position());
    // Asks whether some policeman stands there, not which one, so it doesn't depend on the units
    // staying the same objects.
    const auto standsAt = [](Vec3 place) {
        return std::ranges::any_of(Police(),
                                   [place](Ref<Unit> unit) { return glm::distance(unit->Position(), place) < 0.3f; });
    };
    const auto expectSurvivors = [&] {
        EXPECT_EQ(Police().size(), 3);
        for (const Ref<Unit>& unit : Police()) {
            // The tier is read from the barracks at each call, so the same check serves after the
            // new tier and after the new skin.
            EXPECT_EQ(unit->unitTierData, barracks.GetCurrentUnitTierData(UnitType::Melee));
            // The effect of the "police_rate" card won below, which must survive both changes.
            EXPECT_EQ(unit->attackSpeedMod, 20);
        }
    };
    WinCard("police_rate", UnitType::Melee);
    barracks.GetSkinProgressionData(UnitType::Melee, SkinType::Default)._currentSkinLevel = 2;
    Save().SetCoins(1e6);
    ClearWave();
    Press("Melee/Buy");
    // Long enough for a wave to begin if the popup did not hold it back.
    Wait(3);
    EXPECT_FALSE(IsLevelRunning()) << "behind the tier's popup";
    Press("TierUp/Continue");
    ASSERT_TRUE(WaitUntil(IsLevelRunning));
    expectSurvivors();

    ClearWave();
    const Ref<Unit> straggler = Police().front();
    straggler->healthPoint = straggler->FullHealth() / 4;
    // About 2.2 away from where it stood, far beyond the 0.3 that standsAt allows, so its old
    // place can't be mistaken for the new one.
    const Vec3 stray = straggler->Position() + Vec3(2, 0, 1);
    straggler->Body()->SetPosition(stray);
    Press("ShopButton");
    ASSERT_TRUE(player.ReachHome());
    Press("BarracksButton");
    barracks.UnlockSkin(UnitType::Melee, SkinType::Civil);
    barracks.SelectSkin(UnitType::Melee, SkinType::Civil);
    Wait(1);
    ASSERT_TRUE(player.ReachHome());
    expectSurvivors();
    // Compares the share and not the health itself, because another skin may have another full
    // health: 25 of 100 and 50 of 200 both count as a quarter.
    const auto isHurt = [](Ref<Unit> unit) { return std::abs(unit->Health() / unit->FullHealth() - 0.25) < 1e-9; };
    EXPECT_EQ(std::ranges::count_if(Police(), isHurt), 1);
    EXPECT_TRUE(standsAt(stray)) << "where it strayed";

    Deal("energy", UnitType::None);
    ASSERT_TRUE(run.TakeCard());
    // Visiting the barracks kept the stray where it was; taking the card is what sends the
    // survivors back to their first places.
    for (const Vec3& post : posts) EXPECT_TRUE(standsAt(post)) << "back at its post";
    ASSERT_TRUE(run.PlayWave());
    EXPECT_FALSE(run.IsLost());
}

TEST_F(Endless, ALossInMidWaveLeavesNothingRunning) {
    ASSERT_TRUE(WaitUntil([] { return !Enemies().empty(); }));
    // With the energy spent and the police dead, the game speeds up its end. The two assertions
    // below make sure that the fast clock and the spawner are both active when the loss comes, or
    // the final checks would prove nothing.
    GameManager::Instance()->LooseEnergy(LevelManager::CurrentEnergy());
    for (const Ref<Unit>& unit : Police()) unit->Kill();
    Wait(0.5f);
    ASSERT_TRUE(SpeedUpEndGame::IsSpeedUp());
    ASSERT_TRUE(Game().GetLevelHandler()->GetSpawner()->IsSpawning());

    LevelManager::Instance()->NotifyLevelFailed();
    Wait(10);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Tour::Find("Rewards/Coins/Label")->Get<Label>()->text, "+100");
}

TEST_F(Endless, ABoobyTrapCardArmsTheStandingBarriers) {
    // Placed before the card is won, so the card has to act on a barrier that already stands.
    ASSERT_TRUE(player.Draw(RowOf(UnitType::Barrier, 1, 0, 10)));
    WinCard("barrier_trap", UnitType::Barrier);
    const Ref<Unit> barrier = Unit::GetUnitsOfType(UnitType::Barrier, UnitOwner::Ally).at(0);
    const auto nearby = [&] { return Unit::Around(barrier->Position(), 1.8f, barrier->OppositeSideLayerMask()); };
    ASSERT_TRUE(WaitUntil([&] { return !nearby().empty(); }, 30));
    const Ref<Unit> victim = nearby().front();
    // Read before the barrier falls. No frame passes before the comparison, so the harm must be
    // done within Kill itself.
    const double health = victim->Health();
    barrier->Kill();
    EXPECT_LT(victim->Health(), health);
}

TEST_F(Endless, TheGiftTicketIsCollectedBetweenWaves) {
    ClearWave();
    // Opens the offer directly, without waiting for the game to make it.
    Scenes::Find<SCR_EndlessMidWave>()->Owner().Parent()->GetInChildren<PopupGift>(Search::All)->DisplayPopup();
    Wait(1);
    Press("GiftOffer/Panel/Buttons/Collect");
    EXPECT_EQ(Save().Tickets(), 1);
    EXPECT_FALSE(Tour::Find("GiftOffer"));
}

class Leaderboard : public TestWorld {
public:
    Ref<EndlessLeaderboard> MakeBoard(int minScore, int maxScore) {
        // fmt turns doubled braces into single ones; only the two plain pairs take the scores, in
        // the order of the arguments.
        return Make(fmt::format(R"({{
            "EndlessLeaderboard": {{
                "leaderboardFieldPrefab": "templates/endless/row", "leaderBoardContent": "List",
                "playerLeaderboardField": "You", "playerFieldColor": "red", "usernames": "text/rival_names.txt",
                "minScore": {}, "maxScore": {}}},
            "children": {{"List": {{}}, "You": {{"extends": "templates/endless/row"}}}}}})",
                                minScore, maxScore))
            ->Get<EndlessLeaderboard>();
    }
};

TEST_F(Leaderboard, ThePlayerStandsAboveEqualRivalsAndTheGeneratorIsUntouched) {
    const Ref<EndlessLeaderboard> board = MakeBoard(5, 15);
    // A copy of the shared generator. If the board drew even one number from the original, the
    // next fractions of the two would differ at the end.
    Generator before = Random();
    // One score above the rivals' range of 5 to 15, one inside it and one at its lower end, all on
    // the same board. The row count staying at 100 also shows that old rows don't pile up.
    for (const int score : {99, 10, 5}) {
        board->CreateLeaderboard(score);
        const auto& rows = board->leaderboardsFields;
        ASSERT_EQ(board->Owner().Find("List")->Children().size(), 100);
        EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &LeaderboardField::Score));
        // Counts only higher scores, so in the descending list this index is the first row at or
        // below the player's score, and it must be the player's own. With 30 better rivals the
        // index is 30 and the rank "31.".
        const auto better = std::ranges::count_if(rows, [score](auto row) { return row->Score > score; });
        EXPECT_EQ(rows[better]->nameText->text, EndlessLeaderboard::GetPlayerPseudo());
        EXPECT_EQ(board->playerLeaderboardField->rankText->text, fmt::format("{}.", better + 1));
        for (const auto& row : rows) EXPECT_NE(row->nameText->text, "");
    }
    EXPECT_EQ(Random().Fraction(), before.Fraction());
}

TEST_F(Leaderboard, BelowEveryRivalTheRankIsEstimated) {
    const Ref<EndlessLeaderboard> board = MakeBoard(50, 80);
    // Each entry holds a score below the minimum of 50 and the bounds of its rank. The player then
    // has no place among the 99 listed rivals, so 49 ranks 100 exactly, while 34 may fall anywhere
    // from 160 to 319.
    for (const auto& [score, best, worst] : {std::tuple{34, 160, 319}, {49, 100, 100}}) {
        board->CreateLeaderboard(score);
        EXPECT_EQ(board->leaderboardsFields.size(), 99);
        // stoi stops at the full stop after the rank.
        const int rank = std::stoi(board->playerLeaderboardField->rankText->text);
        EXPECT_TRUE(rank >= best && rank <= worst) << rank;
    }
}

TEST_F(Leaderboard, ALeastScoreOfZeroIsRefused) {
    EXPECT_THAT([this] { MakeBoard(0, 10); }, testing::ThrowsMessage<std::exception>(HasSubstr("minScore")));
}

}  // namespace
