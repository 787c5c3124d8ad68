/*
 * Plays whole fights between shipped units and checks who wins, who gets through and that nobody
 * gets stuck. A test sets up its sides with `Row`, `Crowd` or `ClosedWall`, and `PlayOut` runs the
 * game until no enemy is left. The result is the number that got through, or -1 if time ran out,
 * so 0 means that the defence held. `UnitFactory::OnLevelStop` clears the street wherever one test
 * holds several fights, since survivors would otherwise join the next one.
 */
#include <algorithm>
#include <limits>
#include <list>
#include <set>

#include "battle/arena.h"
#include "battle/data/unit_helper.h"
#include "meta/skins/barracks_manager.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"

namespace Vostrel {
namespace {

class Fight : public Arena {
public:
    static Units Enemies() { return Unit::GetUnitsOfType(UnitType::All, UnitOwner::Enemy); }
    // With `FINISH` at -4 this is z < -2, two metres before the point that enemies make for.
    static bool IsThrough(Ref<Unit> enemy) { return enemy->Position().z < FINISH + 2; }

    /// Takes away those who get through, as the finish line would, until no enemy is left. -1 if the fight stalls.
    int PlayOut(float seconds = 60) {
        // Units fresh from `Put` are still scaling in, and the check below takes an empty list of
        // enemies for the end of the fight.
        Wait(0.5f);
        int through = 0;
        const auto isOver = [&through] {
            // `Enemies` returns a list of its own, so despawning does not disturb the loop.
            for (const Ref<Unit>& enemy : Enemies()) {
                if (!IsThrough(enemy)) continue;
                enemy->Despawn(true);
                ++through;
            }
            return Enemies().empty();
        };
        return WaitUntil(isOver, seconds) ? through : -1;
    }

    static void Crowd(std::string_view name, int rows, float z = 14) {
        // Six enemies to a row, from x = -2.75 to 2.75, with the rows a metre apart.
        for (int row = 0; row < rows; ++row) Row(name, 6, z + static_cast<float>(row), 1.1f);
    }
    // Eight barriers stand from x = -4.2 to 4.2, which leaves 0.3 m between the outer centres and
    // the edges of the 9 m street.
    static Units ClosedWall(float z, int level = 1) { return Row(BARRIER, 8, z, 1.2f, 0, level); }
};

TEST_F(Fight, PoliceBeatAnEqualCrowdAndLoseToAFarStrongerOne) {
    Row(POLICE, 12, 5, 0.7f);
    Crowd(PROTESTER, 2);
    EXPECT_EQ(PlayOut(), 0);
    EXPECT_GT(Count(UnitOwner::Ally), 0);

    // Takes away the police who survived, so that the second fight has just its own six.
    UnitFactory::OnLevelStop();
    Row(POLICE, 6, 5, 0.7f);
    Crowd("UnitBrawler", 2);
    EXPECT_GT(PlayOut(), 0);
    EXPECT_EQ(Count(UnitOwner::Ally), 0);
}

TEST_F(Fight, EveryKindOfEnemyBreaksAClosedWallAndWalksRoundAnOpenOne) {
    for (const char* name : {PROTESTER, "UnitBrawler", "UnitStoneThrower", "UnitMolotovThrower"}) {
        SCOPED_TRACE(name);
        ClosedWall(5);
        Crowd(name, 2);
        EXPECT_EQ(PlayOut(90), 12);
        EXPECT_LT(Count(UnitOwner::Ally), 8);
        UnitFactory::OnLevelStop();

        // Six barriers centred on -0.9 stand from -3.9 to 2.1, so the way is open on the right.
        const Units open = Row(BARRIER, 6, 5, 1.2f, -0.9f);
        const double health = open.front()->Health();
        Crowd(name, 2);
        EXPECT_EQ(PlayOut(), 12);
        // Unchanged health shows that the crowd went round without a single blow.
        for (const Ref<Unit>& barrier : open) EXPECT_EQ(barrier->Health(), health);
        UnitFactory::OnLevelStop();
    }
}

TEST_F(Fight, ALoneEnemyGetsThroughWallAfterWallAtQuadrupleSpeed) {
    Time::SetScale(4);
    // The last two walls are 1 m apart, so there is hardly any room between breaking one and
    // meeting the next.
    for (const float z : {9.0f, 6.0f, 5.0f}) ClosedWall(z);
    Put(PROTESTER, 3, 20);
    EXPECT_EQ(PlayOut(), 1);
}

TEST_F(Fight, AWallFarAboveItsAttackersLevelStillFalls) {
    Time::SetScale(4);
    for (const char* name : {PROTESTER, "UnitMolotovThrower"}) {
        SCOPED_TRACE(name);
        ClosedWall(5, 140);
        Crowd(name, 2);
        EXPECT_EQ(PlayOut(), 12);
        UnitFactory::OnLevelStop();
    }
}

TEST_F(Fight, AWallUpToTwentyLevelsAboveItsAttackersTakesWhatTheirBlowsDealLessItsArmour) {
    constexpr std::array ENEMIES{PROTESTER, "UnitBrawler", "UnitStoneThrower", "UnitMolotovThrower"};
    constexpr int BURNS = 4;  // of a bottle
    struct Blows {
        Ref<Unit> wall, enemy;
        int hits = 0;
    };
    for (const auto& [skinType, skin] : BarracksManager::Instance()->GetSkinProgressions(UnitType::Barrier)) {
        for (const Ref<UnitTierData>& tier : skin->unitTierDatas) {
            UnitFactory::CreatePool(tier, 0);
            // The damage listeners keep references to the elements, and a list never moves them as
            // it grows.
            std::list<Blows> fights;
            float z = 2;
            // A crowd grows a step every level and a half, so these levels hit softest for what they are. From level
            // 243 a bottle's damage grows no more.
            for (const int level : {1, 31, 241}) {
                for (const int above : {0, 10, 20}) {
                    // Four pairs stand side by side at x = -3.75, -1.25, 1.25 and 3.75. The nine
                    // combinations of levels follow each other 3 m apart, from z = 2 to 26.
                    for (float x = -3.75f; const char* name : ENEMIES) {
                        constexpr double UNBREAKABLE = std::numeric_limits<double>::infinity();
                        // The wall keeps its own health, because the result is compared with
                        // `FullHealth`. The attacker is a dummy, so it strikes just when told to.
                        Blows& blows = fights.emplace_back(Live(Put(BARRIER, x, z, level + above)),
                                                           Dummy(name, x, z + 1.5f, UNBREAKABLE, level));
                        blows.wall->onTakeDamage.Add(this, [&blows](int) { ++blows.hits; });
                        blows.enemy->AttackUnit(blows.wall);
                        x += 2.5f;
                    }
                    z += 3;
                }
            }
            // Has to cover one blow from each attacker and all four burns of a bottle.
            Wait(3.5f);
            for (const Blows& blows : fights) {
                const Unit& wall = *blows.wall;
                SCOPED_TRACE(fmt::format("{} at level {} hit by a {} at level {}", tier->AssetPath(), wall.level,
                                         blows.enemy->unitName, blows.enemy->level));
                const bool bottle = blows.enemy->unitName == "UnitMolotovThrower";
                EXPECT_EQ(blows.hits, bottle ? BURNS : 1);
                const double attack = blows.enemy->AttackDamage();
                // A bottle's damage is split over its burns, and each part is rounded up: an
                // attack of 10 gives 4 burns of 3.
                const double hit = bottle ? CeilToInt(ToFloat(attack) / BURNS) : attack;
                double health = wall.FullHealth();
                // Taken off hit by hit, since the doubles are compared exactly and one
                // multiplication could round differently. With a reduction of 20, a hit of 10
                // costs 8.
                for (int i = 0; i < blows.hits; ++i) health -= hit - hit * wall.damageReduction / 100;
                EXPECT_EQ(wall.Health(), health);
            }
            UnitFactory::OnLevelStop();
        }
    }
}

TEST_F(Fight, NobodyStallsWhereASlantedWallMeetsAnObstacle) {
    Time::SetScale(4);
    Make(
        R"({"layer": "Obstacle", "position": [-0.5, 0, 9], "rotation": [0, 25, 0], "BoxCollider": {"size": [2, 3, 5]}})",
        Scenes::FindObject("Street"));
    // Paths have to take in the obstacle that was just added.
    Scenes::Find<NavSurface>()->Build();
    // The fixed seed repeats the same layouts on each run. One more or one fewer draw changes all
    // that follow it.
    Generator dice(7);
    const auto draw = [](const char* name, float x, float z) {
        // Nothing is put inside the obstacle, so a wall has a gap there that the obstacle itself
        // fills.
        if (Physics::OverlapSphere({x, 0, z}, 0.3f, Layer::Obstacle).empty()) Put(name, x, z);
    };
    for (int round = 0; round < 24; ++round) {
        const float z = dice.Range(5.0f, 13.0f), slant = dice.Range(-0.3f, 0.3f), left = dice.Range(-4.4f, -4.0f);
        for (float x = left; x < 4.5f; x += 1.2f) draw(BARRIER, x, z + slant * x);
        draw(round % 2 == 0 ? POLICE : TRUCK, dice.Range(-4.0f, 4.0f), z - 2.5f);
        // Two kinds of defender and three of enemy give six pairings, so 24 rounds see each of
        // them four times.
        const char* enemy = std::array{PROTESTER, "UnitBrawler", "UnitStoneThrower"}[round % 3];
        Put(enemy, dice.Range(-4.0f, 4.0f), 22, 12);
        // Either side may win here; only a stall, which gives -1, fails.
        EXPECT_GE(PlayOut(), 0) << "round " << round;
        UnitFactory::OnLevelStop();
    }
}

TEST_F(Fight, PoliceBehindAWallStrikeOverIt) {
    ClosedWall(5);
    Row(POLICE, 8, 4, 1);
    Crowd(PROTESTER, 2);
    EXPECT_EQ(PlayOut(), 0);
    // All barriers still stand, so the police must have beaten the crowd across the wall.
    EXPECT_EQ(Count(UnitOwner::Ally, UnitType::Barrier), 8);
}

TEST_F(Fight, TrucksSpreadTheirFire) {
    Units crowd;
    for (const float x : {-3.0f, 0.0f, 3.0f}) crowd.push_back(Dummy(PROTESTER, x, 8));
    Row(TRUCK, 3, 3, 1.5f, -1);
    Wait(3);

    std::set<Ref<Unit>> targets;
    for (const Ref<Unit>& truck : Unit::GetUnitsOfType(UnitType::Range, UnitOwner::Ally)) {
        targets.insert(truck->CurrentTarget());
    }
    // Three trucks and three enemies: the sets match only if each truck has picked a different
    // one.
    EXPECT_THAT(targets, testing::UnorderedElementsAreArray(crowd));
    for (const Ref<Unit>& enemy : crowd) EXPECT_LT(enemy->Health(), 1000);
}

TEST_F(Fight, ThrowersLobOverBarriers) {
    for (const char* name : {"UnitStoneThrower", "UnitMolotovThrower"}) {
        SCOPED_TRACE(name);
        ClosedWall(5);
        const Ref<Unit> policeman = Dummy(POLICE, 0, 4);
        const Ref<Unit> thrower = Put(name, 0, 16);
        EXPECT_TRUE(WaitUntil([&] { return policeman->Health() < 1000; }, 12));
        // The thrower is still more than 2 m in front of the wall, so the harm was done from afar,
        // and the full count of barriers shows that it did not break through.
        EXPECT_GT(thrower->Position().z, 7);
        EXPECT_EQ(Count(UnitOwner::Ally, UnitType::Barrier), 8);
        UnitFactory::OnLevelStop();
    }
}

TEST_F(Fight, TheSwatUnitShootsDownACrowd) {
    Put("UnitSwat", 0, 3);
    Row(PROTESTER, 4, 16, 1);
    EXPECT_EQ(PlayOut(), 0);
}

TEST_F(Fight, EveryTierOfEverySkinSeesAFightThrough) {
    Time::SetScale(4);
    for (const UnitType kind : UnitHelper::UnitTypes) {
        for (const auto& [skinType, skin] : BarracksManager::Instance()->GetSkinProgressions(kind)) {
            for (const Ref<UnitTierData>& tier : skin->unitTierDatas) {
                SCOPED_TRACE(tier->AssetPath());
                // `Row` spawns by the unit's name, so the tier has to have its pool first.
                UnitFactory::CreatePool(tier, 0);
                // Barriers need eight to close the street; two of any other kind will do, as the
                // fight just has to come to an end.
                Row(tier->unitName, kind == UnitType::Barrier ? 8 : 2, 2, 1.2f);
                Crowd(PROTESTER, 1, 7);
                EXPECT_GE(PlayOut(20), 0);
                UnitFactory::OnLevelStop();
            }
        }
    }
}

TEST_F(Fight, AUnitInItsTenthLifeBehavesAsInItsFirst) {
    struct Outcome {
        float seconds;
        double winnersHealth;
    };
    const auto duel = [this]() -> Outcome {
        // Starts each duel at the same point of a five-frame cycle, so that work spread over
        // frames does not make the durations differ.
        WaitUntil([] { return Time::FrameCount() % 5 == 0; });
        const float start = Time::Now();
        const Ref<Unit> policeman = Put(POLICE, 0, 3);
        Put(PROTESTER, 0, 9);
        EXPECT_EQ(PlayOut(), 0);
        const Outcome outcome{Time::Now() - start, policeman->Health()};
        // Leaves the winner in its victory state when it goes back to the pool, which its next
        // life must not show.
        policeman->Celebrate();
        Wait(1);
        UnitFactory::OnLevelStop();
        return outcome;
    };

    const Outcome first = duel();
    // Lives 2 to 9, so the duel after the loop is the tenth.
    for (int life = 2; life < 10; ++life) duel();
    const Outcome tenth = duel();
    EXPECT_NEAR(tenth.seconds, first.seconds, 0.2f);
    // The time may differ a little, but the health must match exactly, which means the same number
    // of blows taken at the same strength.
    EXPECT_EQ(tenth.winnersHealth, first.winnersHealth);
}

}  // namespace
}  // namespace Vostrel
