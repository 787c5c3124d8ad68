/*
 * Walks agents over meshes built from small streets written in JSON, and checks paths, statuses
 * and the places where agents end up. The fixture makes the street, agents and walls; March then
 * steps the world while it repeats the agents' orders, and the helpers read the shared list that
 * MakeAgent fills. Walls are put up between frames, and the tests step once before they ask for
 * paths past them.
 */
#include "platform/navigation.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/time.h"
#include "support/test_world.h"

namespace platform {
namespace {

const Vec3 FINISH{0, 0, -18};

class NavigationTest : public TestWorld {
protected:
    /// 16 m wide and 40 m long, about the origin.
    Ref<NavSurface> MakeStreet(std::string_view children = "") {
        // The children text is pasted in front of Road, so it has to end with a comma unless it is
        // empty. Road is 1 m thick about y = -0.5, which puts the walking surface at y = 0.
        return Make(fmt::format(R"({{"NavSurface": {{}}, "children": {{{} "Road": {{"layer": "Ground",
            "BoxCollider": {{"center": [0, -0.5, 0], "size": [16, 1, 40]}}}}}}}})",
                                children))
            ->Get<NavSurface>();
    }
    Ref<NavAgent> MakeAgent(Vec3 position) {
        const Ref<Object> object = Object::Create("Agent");
        object->SetPosition(position);
        agents.push_back(object->Add<NavAgent>());
        agents.back()->speed = 3;
        return agents.back();
    }
    // Rows of 21, 0.7 m apart both ways, filled from z = 19 towards the finish. Agent 22 stands in
    // the second row at x = -6.3, z = 18.3.
    void MakeCrowd(int count) {
        for (int i = 0; i < count; ++i) MakeAgent({-7 + 0.7f * (i % 21), 0, 19 - 0.7f * (i / 21)});
    }
    // Pieces are 0.8 m wide and touch at the default spacing, so 16 m take 21 of them, the first
    // and last centred on the two ends. The extra 0.01 keeps the last piece when the summed
    // distance comes out a little too long.
    std::vector<Ref<Object>> MakeWall(Vec3 from, Vec3 to, float spacing = 0.8f) {
        std::vector<Ref<Object>> pieces;
        const Vec3 along = Normalized(to - from);
        for (float distance = 0; distance <= glm::distance(from, to) + 0.01f; distance += spacing) {
            const Ref<Object> piece = pieces.emplace_back(Object::Create("Barrier"));
            piece->Add<NavObstacle>()->size = {0.8f, 1, 0.3f};
            piece->SetPosition(from + along * distance);
            piece->SetRotation(LookRotation(glm::cross(along, UP)));
        }
        return pieces;
    }
    /// Like units: each repeats its order every fifth frame, and leaves play at the finish.
    void March(int frames, float secondsEach = FRAME) {
        for (int frame = 0; frame < frames; ++frame) {
            // Agent i gets its order on frames where the count % 5 equals i % 5, so a march of
            // fewer than five frames doesn't reach everyone.
            for (std::size_t i = Time::FrameCount() % 5; i < agents.size(); i += 5) {
                if (PlaceOf(agents[i]).z < FINISH.z + 2) agents[i]->SetOn(false);
                agents[i]->SetDestination(FINISH);
            }
            Step(1, secondsEach);
        }
    }
    static Vec3 PlaceOf(Ref<NavAgent> agent) { return agent->Owner().Position(); }
    std::vector<Vec3> Places() const {
        std::vector<Vec3> places(agents.size());
        std::ranges::transform(agents, places.begin(), PlaceOf);
        return places;
    }
    int CountWith(PathStatus status) const {
        return static_cast<int>(
            std::ranges::count(agents, status, [](Ref<NavAgent> agent) { return agent->Status(); }));
    }
    bool HaveAllFinished() const {
        return std::ranges::none_of(agents, [](Ref<NavAgent> agent) { return agent->IsOn(); });
    }

    std::vector<Ref<NavAgent>> agents;
};

TEST_F(NavigationTest, AnAgentWalksRoundAHouseStopsAndGoesOn) {
    MakeStreet(R"("House": {"BoxCollider": {"size": [6, 8, 6]}},)");
    // The house covers 3 m each way from the origin and the mesh starts beyond its walls, so a 3 m
    // search finds nothing.
    EXPECT_FALSE(Navigation::Sample({}, 3));
    const Ref<NavAgent> agent = MakeAgent({0, 0.4f, 10});
    ASSERT_TRUE(agent->SetDestination({1, 0, -10}));
    EXPECT_TRUE(agent->IsPathPending());
    Step();
    EXPECT_FALSE(agent->IsPathPending());
    EXPECT_EQ(agent->Status(), PathStatus::Complete);

    Wait(1);
    EXPECT_NEAR(glm::length(agent->Velocity()), 3, 0.05);
    EXPECT_LT(Angle(agent->Owner().Forward(), agent->Velocity()), 5);
    agent->stopped = true;
    const Vec3 stoppedAt = PlaceOf(agent);
    Wait(1);
    EXPECT_LT(glm::distance(PlaceOf(agent), stoppedAt), 0.15);

    agent->stopped = false;
    agent->stoppingDistance = 1;
    for (int frame = 0; frame < 480; ++frame) {
        Step();
        ASSERT_GT(std::max(std::abs(PlaceOf(agent).x), std::abs(PlaceOf(agent).z)), 3);
    }
    EXPECT_NEAR(glm::distance(PlaceOf(agent), {1, 0, -10}), 0.9, 0.15);
    EXPECT_NEAR(PlaceOf(agent).y, 0, 0.001);
    EXPECT_TRUE(agent->HasPath());
}

TEST_F(NavigationTest, AnAgentFollowsItsObjectUnlessToldNotToMoveIt) {
    MakeStreet();
    const Ref<NavAgent> agent = MakeAgent({0, 0, 10});
    agent->SetDestination(FINISH);
    Step();
    agent->Owner().SetPosition({5, 0, -5});
    Wait(0.5f);
    EXPECT_NEAR(glm::distance(PlaceOf(agent), {5, 0, -5}), 1.1, 0.2);

    agent->updatesPosition = false;
    agent->Owner().SetPosition({0, 3, 0});
    Wait(0.5f);
    EXPECT_EQ(PlaceOf(agent), Vec3(0, 3, 0));

    agent->updatesPosition = true;
    // A warp lands on mesh near the given point and fails when there is none. x = 9 is 1 m off the
    // street and ends at 7.75, a quarter metre inside the edge; x = 50 is too far. The warp that
    // succeeds also leaves the agent without its path.
    EXPECT_FALSE(agent->Warp({50, 0, 0}));
    EXPECT_TRUE(agent->Warp({9, 0, 0}));
    Wait(0.5f);
    EXPECT_LT(glm::distance(PlaceOf(agent), {7.75f, 0, 0}), 0.05);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationTest, ASurfaceBuiltWhileInactiveFollowsItsStreetAndIsSwitchedOffWithIt) {
    // Unused is inactive and must leave no hole: it would stand in the middle of the street and
    // bend the two-corner path asked for below.
    const Ref<NavSurface> surface = MakeStreet(R"("Unused": {"active": false, "BoxCollider": {"size": 9}},)");
    Object& street = surface->Owner();
    street.SetActive(false);
    surface->Build();
    street.SetPosition({100, 2, 0});
    // The quarter turn lays the 40 m length along x, from 80 to 120, so 115 and 85 are both on the
    // street.
    street.SetRotation(Euler(0, 90, 0));
    const Ref<NavAgent> agent = MakeAgent({115, 2, 0});
    EXPECT_FALSE(agent->IsOnMesh());

    street.SetActive(true);
    EXPECT_TRUE(agent->IsOnMesh());
    EXPECT_EQ(Navigation::FindPath({115, 2, 0}, {85, 2, 0}).corners.size(), 2u);
    MakeWall({100, 2, -8}, {100, 2, 8});
    Step();
    EXPECT_EQ(Navigation::FindPath({115, 2, 0}, {85, 2, 0}).status, PathStatus::Partial);

    // The street moves 50 m and carries its agent along while the wall stays behind, so the hole
    // the wall had cut must close.
    street.SetPosition({100, 2, 50});
    Step();
    EXPECT_LT(glm::distance(PlaceOf(agent), {115, 2, 50}), 0.01);
    EXPECT_EQ(Navigation::FindPath({115, 2, 50}, {85, 2, 50}).status, PathStatus::Complete);

    street.SetActive(false);
    EXPECT_FALSE(agent->IsOnMesh());
    EXPECT_FALSE(Navigation::Sample({100, 2, 50}, 10));
    Step();
}

TEST_F(NavigationTest, TheOldMeshServesUntilABackgroundBuildIsDone) {
    // Gate is wider than the street and only 5 cm thick, and still has to cut it in two once a
    // build takes it in.
    const Ref<NavSurface> surface = MakeStreet(R"("Gate": {"active": false, "BoxCollider": {"size": [20, 2, 0.05]}},)");
    const Ref<NavAgent> agent = MakeAgent({0, 0, 10});
    agent->SetDestination(FINISH);
    surface->Owner().Find("Gate")->SetActive(true);
    bool done = false;
    surface->BuildAsync([&done] { done = true; });
    Step();
    EXPECT_FALSE(done);
    EXPECT_EQ(agent->Status(), PathStatus::Complete);
    ASSERT_TRUE(WaitUntil([&done] { return done; }, 1));
    EXPECT_EQ(agent->Status(), PathStatus::Partial);
}

TEST_F(NavigationTest, AreasAreFoundBySamplingAndAlongThePath) {
    MakeStreet(R"("Lawn": {"layer": "Ground", "NavArea": {"area": 3}, "BoxCollider": {"size": [16, 0.02, 4]}},)");
    // Areas come back as bits: area 3 is 1 << 3 = 8 and plain ground is 1. Lawn ends at z = 2, 4 m
    // from z = 6, so a search for bit 8 finds it within 5 m and not within 3.
    EXPECT_EQ(Navigation::Sample({0, 0.3f, 0}, 0.8f)->area, 8);
    EXPECT_NEAR(Navigation::Sample({0, 0, 6}, 5, 8)->position.z, 2, 0.01);
    EXPECT_FALSE(Navigation::Sample({0, 0, 6}, 3, 8));

    const Ref<NavAgent> agent = MakeAgent({0, 0, 3});
    EXPECT_EQ(agent->AreasAhead(2), 1);
    agent->SetDestination(FINISH);
    Step();
    // The agent has hardly left z = 3, so the lawn begins about 1 m ahead: 0.8 m meets ground
    // alone, 1.2 m gives 1 | 8 = 9.
    EXPECT_EQ(agent->AreasAhead(0.8f), 1);
    EXPECT_EQ(agent->AreasAhead(1.2f), 9);
}

TEST_F(NavigationTest, WallsHoldAtAnyAngleAndOpenWhenTwoPiecesFall) {
    MakeStreet();
    const auto status = [this] {
        Step();
        return Navigation::FindPath({0, 0, 19}, FINISH).status;
    };
    for (float slant = 0; slant < 12; slant += 0.7f) {
        SCOPED_TRACE(slant);
        // The ends lie at x = 8.5 either way, past the street's edges at 8, so no slant leaves a
        // way round.
        const auto wall = MakeWall({-8.5f, 0, slant + 0.1f}, {8.5f, 0, -slant});
        EXPECT_EQ(status(), PathStatus::Partial);
        Destroy(wall[10]);
        Destroy(wall[11]);
        Step();
        EXPECT_EQ(status(), PathStatus::Complete);
        for (const Ref<Object>& piece : wall) Destroy(piece);
        Step();
    }
}

TEST_F(NavigationTest, ManyObstaclesAtOnceOrBesideTheStreetUseUpNothing) {
    MakeStreet()->Build();
    for (int round = 0; round < 6; ++round) {
        // About 2080 pieces, some 160 of them on the street and the rest beside it. They are
        // switched off and not destroyed, so they pile up over the six rounds.
        const auto wall = MakeWall({-200, 0, 0}, {8, 0, 0}, 0.1f);
        Step();
        EXPECT_EQ(Navigation::FindPath({0, 0, 19}, FINISH).status, PathStatus::Partial);
        for (const Ref<Object>& piece : wall) piece->SetActive(false);
        Step();
        EXPECT_TRUE(Navigation::Sample({7, 0, 0}, 0.01f));
    }
}

TEST_F(NavigationTest, ACrowdStandsSpreadAlongAWallAndPoursThroughABreach) {
    MakeStreet();
    MakeCrowd(150);
    March(60);
    EXPECT_EQ(CountWith(PathStatus::Complete), 150);
    const auto wall = MakeWall({-8, 0, 0}, {8, 0, 0});
    // All 150 turn Partial in one frame though only 30 get a fresh order in it; the others must
    // learn of the wall without one.
    March(1);
    EXPECT_EQ(CountWith(PathStatus::Partial), 150);

    March(600);
    const std::vector<Vec3> standing = Places();
    float closest = 100, left = 0, right = 0;
    for (const Vec3& place : standing) {
        // The wall is 0.3 m thick about z = 0, so its near face is at 0.15.
        EXPECT_GT(place.z, 0.15);
        EXPECT_LT(place.z, 8);
        for (const Vec3& other : standing) {
            // Compared by address, so two agents in the very same place count as 0 m apart and are
            // not skipped.
            if (&other != &place) closest = std::min(closest, glm::distance(place, other));
        }
        if (place.z > 0.85f) continue;
        left = std::min(left, place.x);
        right = std::max(right, place.x);
    }
    EXPECT_GT(closest, 0.4);
    EXPECT_GT(right - left, 7);
    for (int frame = 0; frame < 120; ++frame) {
        March(1);
        // Measured against the places at the start and not the frame before, so a slow creep fails
        // too.
        for (int i = 0; i < 150; ++i) ASSERT_LT(glm::distance(PlaceOf(agents[i]), standing[i]), 0.02);
    }

    // Pieces 9 and 10 are centred at x = -0.8 and 0, which opens the wall from -1.2 to 0.4. The
    // gap's middle is -0.4, hence the + 0.4 and the 0.8 m to either side below.
    wall[9]->SetActive(false);
    wall[10]->SetActive(false);
    March(1);
    EXPECT_EQ(CountWith(PathStatus::Complete), 150);
    // In ten frames someone is striding into the gap, past where the wall held the front row. Clearing it is 0.85 m.
    const float held = std::ranges::min(standing, {}, &Vec3::z).z;
    March(9);
    EXPECT_TRUE(std::ranges::any_of(agents, [&](Ref<NavAgent> agent) {
        return std::abs(PlaceOf(agent).x + 0.4f) < 0.8f && PlaceOf(agent).z < held - 0.1f &&
               agent->Velocity().z < -1.5f;
    }));
    March(20);
    EXPECT_TRUE(std::ranges::any_of(Places(), [](Vec3 place) { return place.z < -0.15f; }));
    for (int frame = 0; frame < 900 && !HaveAllFinished(); ++frame) March(1, 4 * FRAME);
    EXPECT_TRUE(HaveAllFinished());
}

TEST_F(NavigationTest, AnAgentThatIsCarvedOverStaysOnItsSideAndWalksOn) {
    MakeStreet();
    const Ref<NavAgent> agent = MakeAgent({0, 0, 10});
    March(60);
    const float z = PlaceOf(agent).z;
    // The wall is laid right through the agent, which must come out on the side it was walking
    // from.
    const auto wall = MakeWall({-8, 0, z}, {8, 0, z});
    March(30);
    EXPECT_TRUE(agent->IsOnMesh());
    EXPECT_GT(PlaceOf(agent).z, z);
    EXPECT_EQ(agent->Status(), PathStatus::Partial);

    wall[3]->SetActive(false);
    wall[4]->SetActive(false);
    March(720);
    EXPECT_TRUE(HaveAllFinished());
}

TEST_F(NavigationTest, ACutOffAgentEndsAtABarrierRatherThanAtScenery) {
    // Kiosk fills x from -6 to 6 and the two barriers shut the 2 m left on each side. Its face at
    // x = 0 is 15 m from the finish and the barrier's end at x = 6 about 16.2 m, so plain nearness
    // would pick the kiosk.
    MakeStreet(R"("Van": {"position": [0, 0, 9], "BoxCollider": {"size": [3, 2, 2]}},
                  "Kiosk": {"position": [0, 0, -4], "BoxCollider": {"size": [12, 2, 2]}},)");
    MakeWall({-8, 0, 2}, {-6, 0, -3});
    MakeWall({8, 0, 2}, {6, 0, -3});
    const Ref<NavAgent> agent = MakeAgent({0, 0, 15});
    March(600);
    EXPECT_EQ(agent->Status(), PathStatus::Partial);
    EXPECT_GT(std::abs(PlaceOf(agent).x), 5.2);
    EXPECT_LT(PlaceOf(agent).z, 0);
}

TEST_F(NavigationTest, ACrowdThatOutgrowsItsRoomKeepsItsOrders) {
    MakeStreet();
    MakeCrowd(300);
    for (const Ref<NavAgent>& agent : agents) agent->SetDestination(FINISH);
    Step();
    EXPECT_EQ(CountWith(PathStatus::Complete), 300);
}

TEST_F(NavigationTest, TheSameOrdersGiveTheSameMarch) {
    // Agents of the run before are cleared from the list, as Restart begins a new one. The wall
    // stops at x = 5 and leaves 3 m open.
    const auto march = [this] {
        Restart();
        agents.clear();
        MakeStreet();
        MakeCrowd(60);
        MakeWall({-8, 0, 12}, {5, 0, 10});
        March(200);
        return Places();
    };
    // Places are compared exactly, so even a rounding difference between the runs fails.
    EXPECT_EQ(march(), march());
}

}  // namespace
}  // namespace platform
