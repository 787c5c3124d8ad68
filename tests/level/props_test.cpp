/*
 * Plays the level's props through in a simulated world and compares where things end up with what
 * was predicted or configured. The Props fixture loads the Cannon scene for its tests, while the
 * die that strikes an enemy runs in the arena fixture instead. A test sets an object going, lets
 * simulated time pass where it must, and then reads positions, reported values or handles that
 * turn null once their object is gone.
 */
#include <set>

#include "battle/arena.h"
#include "battle/units/unit.h"
#include "battle/units/unit_ref.h"
#include "level/placement/placement_helpers.h"
#include "level/props/cannon.h"
#include "level/props/thrown_props.h"
#include "platform/rendering.h"
#include "support/test_world.h"

namespace Vostrel {
namespace {

class Props : public TestWorld {
protected:
    Props() { LoadScene("Cannon"); }

    // The step after creation gives the new die one frame before the caller throws it.
    Ref<Dice> MakeDie(Vec3 position) {
        const Ref<Object> die = Instantiate(Assets::Load<Template>("templates/props/die"), position, {});
        Step();
        return die->Get<Dice>();
    }
};

TEST_F(Props, ACrateLandsWhereItsLinePredicted) {
    const auto cannon = Scenes::Find<MainCharacterWeaponController>();
    const auto line = Scenes::Find<LineRenderer>();
    const Ref<Object> marker = Scenes::FindObject("Cannon/Marker");
    for (const float pull : {0.0f, 0.5f, 3.0f}) {
        cannon->onBuySoldier();
        const Ref<Crate> crate = cannon->crate;
        cannon->OnPressed();
        Wait(0.2f);
        cannon->OnHold({0, pull});
        ASSERT_TRUE(marker->IsActive());
        const Vec3 predicted = line->points.back();
        EXPECT_GT(predicted.z, 3);
        EXPECT_LT(glm::distance(marker->Position(), predicted), 0.11);

        Vec3 landed;
        // The landing point has to be taken inside the callback, because the crate no longer
        // exists when the wait below ends.
        crate->onStopMoving.Add(this, [&] { landed = crate->Owner().Position(); });
        cannon->OnRelease();
        EXPECT_TRUE(line->points.empty() && !marker->IsActive());
        ASSERT_TRUE(WaitUntil([&] { return !crate; }, 3));
        EXPECT_LT(glm::distance(landed, predicted), 0.3) << pull;
    }
}

TEST_F(Props, AThrownDieComesToRestAndReadsItsUpperFace) {
    std::set<int> seen;
    for (int i = 0; i < 6; ++i) {
        const Ref<Dice> die = MakeDie({-10 + 4 * i, 2, 5});
        std::vector<int> faces;
        die->onDiceSuccess.Add(this, [&](int face) { faces.push_back(face); });
        // The six throws differ in start, from x = -10 to 10, and in spin, so that they do not
        // repeat one roll and the check on seen can hold.
        die->ThrowDice({0, 3, 4}, {3 + 2 * i, 1, i - 2});
        EXPECT_EQ(die->ReadDice(), -1);
        ASSERT_TRUE(WaitUntil([&] { return die->IsStatic; }));
        Wait(0.6f);
        ASSERT_THAT(faces, testing::ElementsAre(testing::Ge(1)));
        // Faces are reported from 1 but stored from 0: a reported 4 is checked against
        // DiceFaces[3], whose forward axis must point almost straight up.
        EXPECT_GT(die->DiceFaces[faces[0] - 1]->Forward().y, 0.99);
        EXPECT_NEAR(die->Owner().Position().y, 0.5, 0.03);
        seen.insert(faces[0]);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(Arena, ADieKillsTheEnemyThatItLandsOn) {
    const Ref<Object> head = Make(R"({"tag": "Ennemy", "position": [0, 3, 5], "BoxCollider": {}, "UnitRef": {}})");
    head->Get<UnitRef>()->unitRef = Dummy(PROTESTER, 0, 5);
    Instantiate(Assets::Load<Template>("templates/props/die"), {0, 5, 5}, {})->Get<Dice>()->ThrowDice({}, {});
    EXPECT_EQ(Count(UnitOwner::Enemy), 1);
    Wait(1);
    EXPECT_EQ(Count(UnitOwner::Enemy), 0);
}

TEST_F(Props, ADieThatFallsOffTheEdgeIsLost) {
    const Ref<Dice> die = MakeDie({20, 1, 0});
    die->ThrowDice({}, {});
    EXPECT_TRUE(WaitUntil([&] { return !die; }, 1));
}

TEST_F(Props, TheCannonButtonRegainsItsShapeAfterAShortPress) {
    const auto button = Scenes::Find<CannonBumb>();
    button->OnPressed();
    Wait(0.1f);
    EXPECT_LT(button->Owner().LocalScale().x, 1);
    button->OnRelease();
    Wait(1);
    EXPECT_LT(glm::distance(button->Owner().LocalScale(), Vec3(1)), 0.001);
}

TEST_F(Props, SpawnersTurnUnitsAlongTheRoadAndIgnoreNumbersWithoutATank) {
    const Ref<Object> spawner =
        Make(R"({"position": [4, 1, 4], "UnitSpawner": {"unitPrefab": "templates/units/police_default_1"},
        "TankSpawner": {"tankPrefabs": ["templates/units/truck_default_1"]}})");
    // With a single tank prefab, 0 is the one number that spawns. The other four must be ignored,
    // which leaves two units in all, one from each spawner.
    for (const int number : {-1, 0, 2, 7, 1}) spawner->Get<TankSpawner>()->Spawn(number);
    spawner->SetPosition({0, 6, 9});
    spawner->Get<UnitSpawner>()->Spawn();

    const auto units = Scenes::FindAll<Unit>(Search::All);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->Owner().Position(), Vec3(4, 1.5f, 4));
    EXPECT_LT(Angle(units[0]->Body()->Forward(), RIGHT), 0.1);
    EXPECT_LT(Angle(units[1]->Body()->Forward(), FORWARD), 0.1);
}

TEST_F(Props, EveryTurnedHouseStaysInItsCell) {
    AddFile("templates/house.json", "{}");
    const Ref<Object> map = Make(R"({"position": [10, 0, 0],
        "MapGenerator": {"HousesPrefab": "templates/house", "gridWidth": 4, "gridHeight": 5, "gridSize": 2}})");
    map->Get<MapGenerator>()->InstantiateHouses();
    ASSERT_EQ(map->ChildCount(), 20);
    for (int i = 0; i < 20; ++i) {
        // The local point (1, 0, 1) is the middle of a cell of size 2, so it lands there only if a
        // turned house was also shifted to stay in its cell. Houses fill a column of five before
        // the next: house 7 is in column 1, row 2, with its middle at (13, 0, 5).
        EXPECT_LT(glm::distance(map->Child(i)->ToWorld({1, 0, 1}), {11 + i / 5 * 2, 0, 1 + i % 5 * 2}), 0.001);
    }
}

}  // namespace
}  // namespace Vostrel
