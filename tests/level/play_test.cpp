/*
 * Plays levels in the real game scenes, with a scripted player giving the touches, and checks what
 * the spawner, the town, the save and the screen make of them. A test writes a save, launches the
 * game at a level, may replace the spawn plan, and then starts the level; the order matters,
 * because the save has to exist before the launch and the plan has to be changed before spawning
 * begins. Results are read from the singletons, the lists of living units and the saved game.
 */
#include <functional>

#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_tier_data.h"
#include "battle/units/unit.h"
#include "engine/input/input_feed.h"
#include "kit/flow/sequence.h"
#include "kit/save/save_manager.h"
#include "level/drawing/main_character.h"
#include "level/drawing/unit_selector.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/flow/level_triggers.h"
#include "level/pacing/speed_up_end_game.h"
#include "level/town/level_handler.h"
#include "level/town/patterns.h"
#include "level/town/town_generator.h"
#include "level/town/town_profil.h"
#include "level/waves/spawn_settings.h"
#include "level/waves/spawn_signs.h"
#include "level/waves/spawner.h"
#include "meta/plane/bonus_plane.h"
#include "meta/skins/barracks_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/navigation.h"
#include "platform/time.h"
#include "playtest/player.h"
#include "playtest/tactics.h"
#include "playtest/tour/tour.h"
#include "screens/rating/rating_popup.h"
#include "support/test_world.h"
#include "tutorials/levels/force_retry_tutorial.h"

using namespace Vostrel;
using playtest::RowOf;
using testing::HasSubstr;
namespace InputFeed = engine::InputFeed;

namespace {

using Units = std::vector<Ref<Unit>>;

Units Enemies() { return Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy); }
Units Allies() { return Unit::GetUnitsOfType(UnitType::All, UnitOwner::Ally); }
Units Allies(UnitType type) { return Unit::GetUnitsOfType(type, UnitOwner::Ally); }
LevelManager& Level() { return *LevelManager::Instance(); }
TownGenerator& Town() { return *TownGenerator::Instance(); }
Spawner::Spawner& CurrentSpawner() { return *Town().CurrentLevel->GetSpawner(); }
int Price(UnitType type) { return UnitDataBase::Instance()->GetInGamePrice(type); }
// Goes through AddEnergy with the difference, which may be negative: from 50 to 35 it adds -15.
void SetEnergy(int value) { GameManager::Instance()->AddEnergy(value - LevelManager::CurrentEnergy()); }

// Measures from the current street's finish line, with positive values of ahead on the side the
// enemies come from. The point holds only for the camera as it stands now, so it's computed anew
// for each touch.
Vec2 OnScreen(float across, float ahead) {
    return Camera::Main()->WorldToScreen(Town().CurrentLevel->FinishLine->Position() + Vec3(across, 0, ahead));
}

class LevelPlay : public TestWorld {
public:
    // The save is written before the launch, so that the game opens at the wanted level. A failed
    // ASSERT leaves just this helper, and the calling test goes on.
    void OpenAt(int level) {
        playtest::MakeVeteran(SaveManager::LoadGame(), level);
        SaveManager::SaveGame();
        ASSERT_TRUE(player.Launch());
        Scenes::Find<RVEvent_PlaneManager>()->firstLevelAppear = std::numeric_limits<int>::max();  // its offer pauses
    }

    void Play() {
        ASSERT_TRUE(player.PlayUntil([] { return Level().IsLevelStarted; }, 20));
    }

    void PlayAt(int level) {
        OpenAt(level);
        Play();
    }

    /// Starts level 2 with one cohort in place of its plan.
    void PlayCohort(int totalSpawn, Spawner::Cohort cohort) {
        OpenAt(2);
        // A reference to the spawner's own plan, not a copy, so the changes below take effect.
        // They're made while the level is open but not yet started.
        Spawner::SpawnData& plan = CurrentSpawner().GetSpawnData();
        plan.totalSpawn = totalSpawn;
        plan.waves = {{.cohorts = {cohort}}};
        Play();
    }

    void KillEveryEnemy() {
        // The condition does the killing, again and again, because enemies keep arriving while the
        // plan runs. RemainingUnits also has to reach zero, so an empty street between two waves
        // doesn't end the wait.
        ASSERT_TRUE(WaitUntil(
            [] {
                for (const Ref<Unit>& enemy : Enemies()) enemy->Kill();
                return CurrentSpawner().RemainingUnits() == 0;
            },
            60));
    }

    // Left to itself this player loses an ordinary level, and several tests below rely on that.
    playtest::Player player{*this, playtest::Style::Idle};
};

TEST_F(LevelPlay, EveryStreetHasAWayFromEachSpawnPointPastEveryObstacle) {
    const auto profile = Assets::Load<Procedural::TownProfilSO>("data/level/town");
    const auto check = [this](Ref<Template> street, Ref<Template> obstacles) {
        SCOPED_TRACE(street->AssetName() + " with " + (obstacles ? obstacles->AssetName() : "nothing"));
        const auto ground = Instantiate(street)->Get<Procedural::GroundPattern>();
        // The obstacles have to be in place before the mesh is built, or the paths would run
        // straight through them.
        if (obstacles) Instantiate(obstacles, ground->obstacleFolder);
        ground->navMeshSurface->Build();
        EXPECT_FALSE(ground->spawnPoints.empty());
        for (const auto& point : ground->spawnPoints) {
            // Tries both edges and the middle of the spawn point. With an extent of 3, the starts
            // lie 3 to one side, in the centre and 3 to the other, and each path aims for the same
            // offset beyond the line.
            for (const float side : {-1.0f, 0.0f, 1.0f}) {
                const Vec3 offset = point->position->Right() * point->extent * side;
                const Vec3 start = point->Owner().Position() + offset;
                const NavPath path = Navigation::FindPath(start, Vec3(0, 0, -5.5f) + offset);
                ASSERT_EQ(path.status, PathStatus::Complete) << point->Owner().name;
                // A first corner far from the start would mean that the enemy appears off the
                // walkable ground and the path begins somewhere else.
                EXPECT_LT(glm::distance(path.corners.front(), start), 0.4f) << point->Owner().name;
                EXPECT_LT(path.corners.back().z, -1);
            }
        }
        // Removed at once, so that this street's ground can't serve the paths of the next one.
        DestroyNow(ground->Owner());
        Step();
    };
    check(Assets::Load<Template>("templates/streets/first"), {});
    for (const auto& street : profile->lastGroundPrefabs->prefabList) check(street, {});
    for (const auto& street : profile->groundPrefabs->prefabList) {
        for (const auto& obstacles : profile->ObstaclePrefab->prefabList) check(street, obstacles);
    }
}

TEST_F(LevelPlay, TheTenthWinBuildsTheNextTown) {
    PlayAt(10);
    // Levels count from 1 and streets from 0, so level 10 is street 9, the last of its town. Level
    // 11 is then street 0 of a new one.
    EXPECT_EQ(Town().CurrentLevelIndex, 9);
    EXPECT_FALSE(Town().CurrentLevel->groundPatternSelector->CurrentObstaclePattern);
    EXPECT_EQ(Town().AllLevels[4]->levelOut->Position(), Town().AllLevels[5]->levelIn->Position());
    const Ref<LevelHandler> tenth = Town().CurrentLevel;

    int levelHeard = 0;
    // Reads the save at the moment of the event. Hearing 10 there and finding 11 afterwards shows
    // that listeners run before the new level is stored.
    Level().OnLevelComplete.Add(this, [&] { levelHeard = SavedLevel(); });
    KillEveryEnemy();
    // The win takes effect about two seconds after the last kill: the level is still on at 1.9 and
    // over at 2.1.
    Wait(1.9f);
    EXPECT_TRUE(Level().IsLevelStarted);
    Wait(0.2f);
    EXPECT_EQ(levelHeard, 10);
    EXPECT_EQ(SaveManager::LoadGame().Level(), 11);
    // The reference turns empty once its object is destroyed, which shows that the old town is
    // gone.
    EXPECT_FALSE(tenth);
    EXPECT_EQ(Town().CurrentLevelIndex, 0);
    EXPECT_EQ(Town().CurrentLevel->GetSpawnData().level, 11);
}

TEST_F(LevelPlay, ARetryReplaysThePlanFromTheSameSeed) {
    // Units draw from the shared generator too, so only the first enemy's place is bound to be the same.
    const auto watchTheCrowdCome = [this] {
        Play();
        std::vector<float> course;
        // Seven head counts, one a second, plus the first enemy's place at the line make up the
        // course. The retry must match it exactly.
        for (int second = 0; second < 7; ++second) {
            Wait(1);
            course.push_back(static_cast<float>(Enemies().size()));
        }
        course.push_back(Enemies().at(0)->finishLinePos.x);
        return course;
    };
    OpenAt(8);
    const std::vector<float> first = watchTheCrowdCome();
    ASSERT_TRUE(player.hand.Press(Scenes::Find<UIRetryButton>()->Owner()));
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(watchTheCrowdCome(), first);
}

TEST_F(LevelPlay, AClosedWallHoldsTheCrowdUntilItIsBroken) {
    PlayAt(2);
    player.hand.Drag(OnScreen(-5.95f, 3), OnScreen(6, 3));  // the worst start: its second unit just misses the kerb
    Wait(0.5f);
    const std::size_t wall = Allies().size();
    const Vec3 line = Town().CurrentLevel->FinishLine->Position();
    // Partial means that the path stops short of the line: the row of units leaves no gap to walk
    // through.
    EXPECT_EQ(Navigation::FindPath(line + FORWARD * 25.0f, line).status, PathStatus::Partial);
    ASSERT_TRUE(WaitUntil([&] { return Allies().size() < wall; }, 60));
    // When the first of the wall falls, the level must still be on, so no enemy has slipped past
    // an unbroken wall.
    EXPECT_TRUE(Level().IsLevelStarted);
    EXPECT_TRUE(WaitUntil([] { return !Level().IsLevelStarted; }, 60));
}

TEST_F(LevelPlay, AnEnemyAtTheLineFailsTheLevelOnceAndWarnsEachAttempt) {
    OpenAt(2);
    int warnings = 0, failures = 0;
    // Added once, before the loop, so both counters run over the two attempts and must equal the
    // attempt number. A second report of the same failure would put them ahead.
    LevelManager::OnWillFail.Add(this, [&] { ++warnings; });
    Level().OnLevelFailed.Add(this, [&] { ++failures; });
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(player.PlayAttempt().value().won);
        EXPECT_EQ(warnings, attempt);
        EXPECT_EQ(failures, attempt);
        EXPECT_TRUE(Enemies().empty());
    }
}

TEST_F(LevelPlay, AQuickPlayClearsTheWonStreetBeforeTheNextLevel) {
    PlayCohort(1, {1, 1});
    player.Draw(RowOf(UnitType::Barrier, 2, 0, 3));
    KillEveryEnemy();
    ASSERT_TRUE(WaitUntil([] { return SavedLevel() == 3; }));
    // The two barriers still stand after the win has been saved; it's the start of the next level
    // that clears them.
    EXPECT_EQ(Allies().size(), 2u);
    Level().StartNextLevel();
    EXPECT_TRUE(Allies().empty());
    Wait(3);
    EXPECT_EQ(static_cast<int>(Enemies().size()), CurrentSpawner().GetSpawnData().waves[0].cohorts[0].spawnCount);
}

TEST_F(LevelPlay, ARetryDropsThePendingWin) {
    PlayCohort(1, {1, 1});
    KillEveryEnemy();
    Level().NotifyLevelRetry();
    Level().StartNextLevel();
    // Longer than the two seconds a win takes to come through. A win that outlived the retry would
    // have saved level 3 by now.
    Wait(3);
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_TRUE(Level().IsLevelStarted);
}

TEST_F(LevelPlay, TheSpawnersWaitRunsInGameTime) {
    OpenAt(2);
    bool done = false;
    CurrentSpawner().WaitForExecute(1, [&] { done = true; });
    // The wait must not count the two seconds spent at scale 0; once time runs again, it still
    // needs its full second.
    Time::SetScale(0);
    Wait(2);
    EXPECT_FALSE(done);
    Time::SetScale(1);
    Wait(1.1f);
    EXPECT_TRUE(done);
}

TEST_F(LevelPlay, TheTotalHoldsWhateverTheCohortsSay) {
    // The total overrules the cohort: 5 planned against a total of 2 gives 2 enemies. In the
    // second case all 9 must still appear although they follow each other very quickly.
    for (const auto& [total, cohort] : {std::pair{2, Spawner::Cohort{5, 1}}, std::pair{9, Spawner::Cohort{9, 0.05f}}}) {
        Restart();
        PlayCohort(total, cohort);
        Wait(2);
        EXPECT_FALSE(CurrentSpawner().IsSpawning());
        EXPECT_EQ(static_cast<int>(Enemies().size()), total);
    }
}

TEST_F(LevelPlay, AnEnemyWithoutATypeCountsAsGone) {
    OpenAt(2);
    // Empty curves give no type any weight, so each spawn fails with one error. The idle player
    // can still win, because the failed units count as gone.
    for (const auto& type : CurrentSpawner().GetUnitsWeight()) type->weightOverLevels = Curve();
    const int total = CurrentSpawner().GetSpawnData().totalSpawn;
    EXPECT_TRUE(player.PlayAttempt().value().won);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(static_cast<int>(errors.size()), total);
    EXPECT_THAT(errors, testing::Each(HasSubstr("no enemy type")));
}

TEST_F(LevelPlay, HardEnemiesLastOneAttemptAndEveryKillPaysLoot) {
    PlayCohort(1, {1, 1});
    ForceRetryTutorial::onLevelWillHard();
    Wait(1);
    // Copied as plain numbers, because the retry removes this enemy before the comparison.
    const double hardHealth = Enemies().at(0)->Health(), hardDamage = Enemies().at(0)->AttackDamage();
    Level().NotifyLevelRetry();
    Play();
    Wait(1);
    const Ref<Unit> enemy = Enemies().at(0);
    EXPECT_EQ(hardHealth, enemy->Health() * 2);
    EXPECT_EQ(hardDamage, enemy->AttackDamage() * 2.5);

    const int energy = LevelManager::CurrentEnergy();
    enemy->Kill();
    // Without this check, a loot of zero would let the energy check pass although nothing was
    // paid.
    EXPECT_GT(enemy->loot, 0);
    EXPECT_EQ(LevelManager::CurrentEnergy(), energy + enemy->loot);
}

TEST_F(LevelPlay, TheEndOfALevelHidesEvenTheBottomSign) {
    PlayAt(2);
    Wait(0.5f);
    const auto signs = Spawner::SpawnSignManager::Instance();
    const Ref<Object> sign = signs->GetFromEnumerator(Spawner::SpawnSignAnchor::Bot)->Owner();
    // Thirty seconds is far more than the wait below, so the sign can't have gone by running out
    // of time.
    signs->Display(Spawner::SpawnSignAnchor::Bot, 30);
    EXPECT_TRUE(sign->IsActiveInScene());
    Level().NotifyLevelRetry();
    Wait(1);
    EXPECT_FALSE(sign->IsActive());
}

TEST_F(LevelPlay, NothingIsDrawnOnTheFairBehindTheFinishLine) {
    PlayAt(2);
    const int energy = LevelManager::CurrentEnergy();
    InputFeed::Press(OnScreen(-3, -1.5f));
    Step();
    InputFeed::Move(OnScreen(3, -1.5f));
    Step();
    EXPECT_EQ(LevelManager::CurrentEnergy(), energy);
    // The same stroke, carried over to the playing side, does cost energy. That shows the touch
    // was alive all along and the place alone held it back.
    InputFeed::Move(OnScreen(3, 2));
    Step();
    EXPECT_LT(LevelManager::CurrentEnergy(), energy);
}

TEST_F(LevelPlay, AStrokeLaysEvenlySpacedUnitsInTheSameFrameUntilTheEnergyIsOut) {
    PlayAt(2);
    const int price = Price(UnitType::Barrier);
    const float spacing = GameManager::Instance()->GetMainCharacter()->unitSelector->selectedUnit->drawBlockRange;
    // Enough for four barriers and 1 left over. The press lays the first, the move of 2.4 spacings
    // adds two within one frame, and the long move can pay for just one more, leaving the 1
    // untouched.
    SetEnergy(4 * price + 1);
    InputFeed::Press(OnScreen(-3, 3));
    Step();
    EXPECT_EQ(LevelManager::CurrentEnergy(), 3 * price + 1);
    InputFeed::Move(OnScreen(-3 + spacing * 2.4f, 3));
    Step();
    EXPECT_EQ(LevelManager::CurrentEnergy(), price + 1);
    InputFeed::Move(OnScreen(4, 3));
    Wait(1);
    EXPECT_EQ(LevelManager::CurrentEnergy(), 1);

    Units wall = Allies();
    // Sorted from left to right, since the order of the unit list says nothing about position.
    std::ranges::sort(wall, {}, [](Ref<Unit> unit) { return unit->Position().x; });
    ASSERT_EQ(wall.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(wall[i]->Position().x, -3 + spacing * static_cast<float>(i), 0.02);
        EXPECT_GT(wall[i]->Body()->Forward().z, 0.99f);
    }
}

TEST_F(LevelPlay, OnlyPoliceSqueezeInAmongAlliesAndNobodyIntoHouses) {
    PlayAt(2);
    // Plenty for every tap below, so a cost of zero means that the place was refused, not that the
    // energy ran out.
    SetEnergy(500);
    const auto costOfTap = [this](UnitType type, float across) {
        const int before = LevelManager::CurrentEnergy();
        EXPECT_TRUE(player.Select(type));
        player.hand.Tap(OnScreen(across, 4));
        Wait(0.4f);
        return before - LevelManager::CurrentEnergy();
    };
    EXPECT_EQ(costOfTap(UnitType::Barrier, 0), Price(UnitType::Barrier));
    EXPECT_EQ(costOfTap(UnitType::Barrier, 0), 0);
    EXPECT_EQ(costOfTap(UnitType::Range, 0), 0);
    EXPECT_EQ(costOfTap(UnitType::Melee, 0), Price(UnitType::Melee));
    EXPECT_EQ(costOfTap(UnitType::Melee, 5.6f), 0);
}

TEST_F(LevelPlay, ACancelledTouchEndsTheStroke) {
    InputFeed::SetTouchSupported(true);
    PlayAt(2);
    InputFeed::Press(OnScreen(-3, 3), 0);
    Step();
    InputFeed::CancelAll();
    Step();
    // A touch that begins on the HUD gives no tap, so only the cancellation can have ended the stroke.
    InputFeed::Press(*playtest::Hand::PointOn(Scenes::Find<UIRetryButton>()->Owner()), 0);
    Step();
    InputFeed::Move(OnScreen(3, 3), 0);
    Wait(1);
    // The stroke test above fits four barriers between -3 and 4, so they stand at most 2.34 apart.
    // With the energy for it, a stroke that was still alive would have left at least three here.
    EXPECT_EQ(Allies().size(), 2u);
}

TEST_F(LevelPlay, TimeSpeedsUpWhileThePlayerCanOnlyWatch) {
    PlayAt(2);
    const auto spendTheLastOnABarrier = [this](float across) {
        // Exactly one barrier's price, so the drawing that follows leaves nothing to spend.
        SetEnergy(Price(UnitType::Barrier));
        player.Draw(RowOf(UnitType::Barrier, 1, across, 1));
    };
    player.Draw(RowOf(UnitType::Melee, 2, 0, 3));
    Wait(0.4f);
    spendTheLastOnABarrier(-3);
    EXPECT_FALSE(SpeedUpEndGame::IsSpeedUp());

    Unit::GetUnitsOfType(UnitType::Melee, UnitOwner::Ally).front()->Kill();
    Wait(0.5f);
    EXPECT_GT(Time::Scale(), 1.5f);
    GameManager::Instance()->PauseGame(true);
    Wait(0.5f);
    // The pause must win over the speed-up while it lasts, and the speed-up must climb to 4 again
    // afterwards.
    EXPECT_EQ(Time::Scale(), 0);
    GameManager::Instance()->PauseGame(false);
    Wait(1.2f);
    EXPECT_EQ(Time::Scale(), 4);

    // As a retry does when the plane's offer opens with it.
    const Ref<RatingPopup> popup = Scenes::Find<RatingPopup>();
    popup->OpenPopup();
    // Enough to buy something again, which ends the speed-up while the popup holds the game. Time
    // must stay at 0 until the popup closes, and then go to 1, not 4.
    SetEnergy(SpeedUpEndGame::GetMinShopPrice());
    EXPECT_FALSE(SpeedUpEndGame::IsSpeedUp());
    EXPECT_EQ(Time::Scale(), 0) << "the game runs behind a pausing popup";
    popup->ClosePopup(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelPlay, TheCrowdIsHeardUntilItsLastMemberFalls) {
    PlayCohort(4, {4, 1});
    const auto crowd = Town().CurrentLevel->Owner().GetInChildren<AudioSource>();
    Wait(3.5f);
    const float fullVolume = crowd->volume;
    // The list is fetched anew for each kill, so the first entry is the next one alive.
    for (int i = 0; i < 3; ++i) Enemies().at(0)->Kill();
    Step();
    EXPECT_TRUE(crowd->IsPlaying());
    EXPECT_LT(crowd->volume, fullVolume);
    KillEveryEnemy();
    Wait(2.2f);
    EXPECT_FALSE(crowd->IsPlaying());
}

TEST_F(LevelPlay, TheCrowdFallsSilentWithALossOrARetryAndComesBackAfresh) {
    OpenAt(2);
    const auto crowd = Town().CurrentLevel->Owner().GetInChildren<AudioSource>();
    const auto expectAFreshStart = [&] {
        Play();
        Wait(1);
        EXPECT_TRUE(crowd->IsPlaying());
        const float rising = crowd->volume;
        Wait(2.5f);
        // At one second the volume must be under half of what it is at 3.5 seconds. A crowd that
        // resumed at its old loudness would fail here.
        EXPECT_LT(rising, crowd->volume * 0.5f);
    };
    const auto expectSilence = [&] {
        Wait(2.2f);
        EXPECT_FALSE(crowd->IsPlaying());
    };

    expectAFreshStart();
    ASSERT_TRUE(WaitUntil([] { return !Level().IsLevelStarted; }, 120));
    EXPECT_LT(SavedLevel(), 3);
    expectSilence();
    expectAFreshStart();
    ASSERT_TRUE(player.hand.Press(Scenes::Find<UIRetryButton>()->Owner()));
    expectSilence();
    expectAFreshStart();
}

TEST_F(LevelPlay, ANewSkinOrTierInMidLevelDressesThePoliceWhereTheyStand) {
    using Change = std::function<void(BarracksManager&)>;
    const std::vector<std::pair<std::string, Change>> changes{
        {"a pack's skin",
         [](BarracksManager& barracks) {
             barracks.UnlockSkin(UnitType::Melee, SkinType::Ninja);
             barracks.SelectSkin(UnitType::Melee, SkinType::Ninja);
         }},
        {"a tier", [](BarracksManager& barracks) { barracks.TierUpSkin(UnitType::Melee); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Restart();
        PlayCohort(2, {2, 1});
        SetEnergy(500);
        player.Draw(RowOf(UnitType::Melee, 3, 0, 3));
        player.Draw(RowOf(UnitType::Range, 1, 0, 1));
        Wait(0.5f);
        const Units police = Allies(UnitType::Melee), trucks = Allies(UnitType::Range);
        ASSERT_EQ(police.size(), 3u);
        EXPECT_EQ(police[1]->Health(), police[1]->FullHealth());
        // One wounded and one healthy unit show that the share of health is carried over, not the
        // amount: 25 of 100 would become 50 of 200.
        police[0]->healthPoint = police[0]->FullHealth() / 4;
        std::vector<Vec3> places;
        for (const Ref<Unit>& unit : police) places.push_back(unit->Position());

        BarracksManager& barracks = *BarracksManager::Instance();
        change(barracks);
        Wait(0.5f);
        const Units dressed = Allies(UnitType::Melee);
        ASSERT_EQ(dressed.size(), 3u);
        for (std::size_t i = 0; i < dressed.size(); ++i) {
            EXPECT_EQ(dressed[i]->unitTierData, barracks.GetCurrentUnitTierData(UnitType::Melee));
            EXPECT_LT(glm::distance(dressed[i]->Position(), places[i]), 0.1f);
        }
        EXPECT_NEAR(dressed[0]->Health() / dressed[0]->FullHealth(), 0.25, 1e-9);
        EXPECT_DOUBLE_EQ(dressed[1]->Health(), dressed[1]->FullHealth());
        // The same units as before, in the same order: a change for the police must not replace
        // the trucks.
        EXPECT_EQ(Allies(UnitType::Range), trucks);

        // The newly dressed police must also find targets, and the level must still end in a win,
        // so the change leaves them able to fight.
        const auto isFighting = [&] {
            return std::ranges::any_of(Allies(UnitType::Melee), [](Ref<Unit> unit) { return unit->TargetInRange(); });
        };
        EXPECT_TRUE(WaitUntil(isFighting, 30));
        KillEveryEnemy();
        EXPECT_TRUE(WaitUntil([] { return SavedLevel() == 3; }, 10));
    }
}

TEST_F(LevelPlay, TheEndScorePaysTheEnergyOnceWhetherOrNotItIsCutShort) {
    OpenAt(2);
    // With two bumps the delays add up to 1.3 seconds, so 0.5 cuts the sequence short and 3 lets
    // it run out. Either way 35 energy must become 35 coins, once, even though the sequence is
    // stopped in both rounds.
    for (const float seconds : {0.5f, 3.0f}) {
        const auto score = Make(R"({
            "EndScoreSequence": {"coinParticleMagnet": "Magnet", "gemParticleMagnet": "Magnet", "mainGem": "Gem",
                                 "startDelay": 0.2, "gemBumbCount": 2, "gemBumbDelay": 0.3, "gemMagnetDelay": 0.5},
            "children": {"Gem": {"UIGem": {"gemTransform": "."}},
                         "Magnet": {"ParticleEffect": {}, "ForceField": {}, "ParticleMagnet": {"forceField": "."}}}})")
                               ->Get<Sequence>();
        const double coins = SaveManager::currentSave().Coins();
        SetEnergy(35);
        score->StartSequence();
        Wait(seconds);
        score->StopSequence();
        Wait(2);
        EXPECT_EQ(LevelManager::CurrentEnergy(), 0);
        EXPECT_EQ(SaveManager::LoadGame().Coins(), coins + 35);
    }
}

TEST_F(LevelPlay, PausingTheApplicationSavesExceptInTheFirstSecond) {
    LoadScene("Boot");
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(GameManager::Instance()); }));
    GameData& save = SaveManager::currentSave();
    const auto changeUnsaved = [&save] { save.SetCoins(save.Coins() + 70); };  // the wallet would save at once
    changeUnsaved();
    world->SetPaused(true);
    world->SetPaused(false);
    EXPECT_EQ(SaveManager::LoadGame().Coins(), 0);

    Wait(1.1f);
    changeUnsaved();
    world->SetPaused(true);
    // 70 and not 140: the first 70 was never stored and is gone by the time the second is added.
    EXPECT_EQ(SaveManager::LoadGame().Coins(), 70);
    EXPECT_EQ(SaveManager::currentSave().lastTimeAppWasClosed, now.ToText());
}

}  // namespace
