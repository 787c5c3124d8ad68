/*
 * Checks casts, overlaps, contact messages, pushes and joints in small worlds made from JSON. The
 * fixture supplies a floor, a kinematic capsule unit and a loose ball, and ContactDiary, added to
 * an object, writes down what that object hears. Queries are asked straight after a change, while
 * contacts and motion are read after Wait or Step has run the world.
 */
#include "platform/physics.h"

#include <fmt/core.h>

#include "support/test_world.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactDiary final : public Component, public ContactListener {
public:
    void TriggerEntered(Collider& other) override { Note("enter", other); }
    void TriggerStayed(Collider&) override { ++stays; }
    void TriggerExited(Collider& other) override { Note("exit", other); }
    void CollisionEntered(const Collision& collision) override {
        Note("hit", *collision.other);
        // Set after Note, so onNote still sees the collision before this one.
        last = collision;
    }
    void CollisionStayed(const Collision&) override { ++stays; }
    void CollisionExited(const Collision& collision) override { Note("leave", *collision.other); }

    std::vector<std::string> lines;
    int stays = 0;
    Collision last;
    Action onNote;

private:
    void Note(std::string_view what, const Collider& other) {
        // The line goes in first, so it is kept even when onNote throws.
        lines.push_back(fmt::format("{} {}", what, other.Owner().name));
        if (onNote) onNote();
    }
};

class PhysicsTest : public TestWorld {
protected:
    Ref<Object> MakeFloor() {
        return Make(
            R"({"name": "Floor", "layer": "Ground", "BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]}})");
    }
    Ref<Object> MakeUnit(Vec3 position, std::string_view name = "Shape") {
        // The body is on the parent and the capsule on its child, so diaries show the child's
        // name. The capsule is 1.2 m high about y = 0.6, which puts its feet at the unit's
        // position.
        const Ref<Object> body = Make(R"({"layer": "Enemy", "RigidBody": {"kinematic": true, "frozenRotation": "All"},
            "children": {"Shape": {"CapsuleCollider": {"center": [0, 0.6, 0], "radius": 0.25, "height": 1.2}}}})");
        body->Child(0)->name = name;
        body->SetPosition(position);
        return body;
    }
    Ref<RigidBody> MakeBall(Vec3 position, std::string_view body = "{}") {
        const Ref<Object> ball =
            Make(fmt::format(R"({{"name": "Ball", "SphereCollider": {{}}, "RigidBody": {}}})", body));
        ball->SetPosition(position);
        return ball->Get<RigidBody>();
    }
    static std::vector<std::string> Names(std::span<const Ref<Collider>> colliders) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : colliders) names.push_back(collider->Owner().name);
        return names;
    }
};

TEST_F(PhysicsTest, RaysHitEachShapeOnItsSurface) {
    const struct {
        const char* shape;
        Vec3 from;
        float distance;  // negative for a miss
        Vec3 normal;
    } cases[] = {
        {R"("BoxCollider": {}, "scale": [1, 1, 4])", {0.4f, 0, -5}, 3, -FORWARD},
        {R"("BoxCollider": {"size": [4, 1, 1]}, "rotation": [0, 90, 0])", {0, 0, -5}, 3, -FORWARD},
        {R"("BoxCollider": {})", {0.6f, 0, -5}, -1},
        {R"("BoxCollider": {})", {0, 0, 0}, -1},
        {R"("SphereCollider": {"radius": 1, "trigger": true})", {0.6f, 0, -5}, 4.2f, {0.6f, 0, -0.8f}},
        {R"("SphereCollider": {})", {0, 0, 2}, -1},
        {R"("CapsuleCollider": {})", {0, 0.4f, -5}, 4.5f, -FORWARD},
        {R"("CapsuleCollider": {})", {0, 0.8f, -5}, 4.6f, {0, 0.6f, -0.8f}},
        {R"("CapsuleCollider": {"axis": "Z"})", {0, 0, -5}, 4, -FORWARD},
        {R"("CapsuleCollider": {})", {0.45f, 0.95f, -5}, -1},
    };
    // The ray at x = 0.6 meets the sphere of radius 1 at z = -0.8, after 5 - 0.8 = 4.2 m. The
    // upright capsule's cap is centred at y = 0.5, so a ray at 0.8 meets it at z = -0.4, after 4.6
    // m. The last ray passes 0.64 m from that centre, outside the radius of 0.5 though within the
    // capsule's bounds. A ray that starts inside a box misses it.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.shape);
        const Ref<Object> object = Make(fmt::format("{{{}}}", each.shape));
        const auto hit = Physics::CastRay({each.from, FORWARD});
        EXPECT_NEAR(hit ? hit->distance : -1, each.distance, 0.001);
        EXPECT_LT(glm::distance(hit ? hit->normal : Vec3(), each.normal), 0.001);
        // The next case is cast through the same spot with no frame between, so the shape has to
        // go at once.
        DestroyNow(object);
    }
}

TEST_F(PhysicsTest, CastsTakeTheNearestWithinTheirLayersAndLength) {
    MakeFloor();
    MakeUnit({});
    EXPECT_EQ(Physics::CastRay({UP * 5.0f, -UP})->collider->Owner().name, "Shape");
    EXPECT_EQ(Physics::CastRay({UP * 5.0f, -UP}, 10, Layer::Ground)->collider->Owner().name, "Floor");
    // This line ends 0.1 m above the floor, and the next one has no length; neither may hit.
    EXPECT_FALSE(Physics::CastLine(UP * 5.0f, UP * 0.1f, Layer::Ground));
    EXPECT_FALSE(Physics::CastLine(UP * 5.0f, UP * 5.0f));
}

TEST_F(PhysicsTest, OverlapsAreExactAndNearestFirst) {
    MakeFloor();
    MakeUnit({2, 0, 0}, "Far");
    MakeUnit({0, 0, 1}, "Near");
    MakeUnit({1.7f, 0, 1.7f}, "Corner");  // inside the sphere's bounds only
    // Far's surface is 2 - 0.25 = 1.75 m away, just within 1.8. Corner's is 2.4 - 0.25 = 2.15 m
    // away and stays out.
    EXPECT_THAT(Names(Physics::OverlapSphere(UP * 0.5f, 1.8f, Layer::Enemy)), ElementsAre("Near", "Far"));

    std::array<Ref<Collider>, 1> buffer;
    // Both Near and Far are in reach, but the buffer holds one: the nearest is kept and the count
    // is what was written.
    EXPECT_EQ(Physics::OverlapSphere({}, 10, Layer::Enemy, buffer), 1);
    EXPECT_THAT(Names(buffer), ElementsAre("Near"));
    EXPECT_EQ(Physics::OverlapSphere({}, std::nanf(""), Layer::Enemy, buffer), 0);

    // These are half extents, so the plank reaches 3 m each way. Turned by 45 degrees it passes 5
    // cm above the floor and meets Corner at 2.4 m. Turned the other way and tipped by 10, its low
    // end drops 3 * sin 10 = 0.52 m, into the floor.
    const Vec3 plank{0.1f, 0.05f, 3};
    EXPECT_THAT(Names(Physics::OverlapBox(UP * 0.1f, plank, Euler(0, 45, 0))), ElementsAre("Corner"));
    EXPECT_THAT(Names(Physics::OverlapBox(UP * 0.1f, plank, Euler(10, -45, 0))), ElementsAre("Floor"));
}

TEST_F(PhysicsTest, QueriesSeeChangesOfTheSameFrame) {
    const Ref<Object> unit = MakeUnit({});
    // No frame passes between the checks in this test, so a query has to pick up moves, a new
    // radius and switched colliders by itself.
    const auto isAt = [](float x) { return !Physics::OverlapSphere({x, 0.5f, 0}, 0.1f).empty(); };
    EXPECT_TRUE(isAt(0));
    unit->SetPosition({9, 0, 0});
    EXPECT_TRUE(!isAt(0) && isAt(9) && !isAt(10));
    unit->GetInChildren<CapsuleCollider>()->SetRadius(1);
    EXPECT_TRUE(isAt(10));
    unit->Child(0)->SetActive(false);
    EXPECT_FALSE(isAt(9));
    unit->SetPosition({-9, 0, 0});
    unit->Child(0)->SetActive(true);
    EXPECT_TRUE(isAt(-9));
}

TEST_F(PhysicsTest, AKinematicUnitAndAStaticTriggerHearOfEachOther) {
    MakeFloor();
    const auto line =
        Make(R"({"name": "Line", "BoxCollider": {"size": [10, 4, 1], "trigger": true}})")->Add<ContactDiary>();
    // The trigger ends at z = 0.5 and the capsule's radius is 0.25, so they touch below 0.75: 0.8
    // is just out and 0.7 just in.
    const Ref<Object> unit = MakeUnit({0, 0, 0.8f});
    const auto body = unit->Add<ContactDiary>(), shape = unit->Child(0)->Add<ContactDiary>();
    Wait(0.1f);
    EXPECT_THAT(line->lines, IsEmpty());

    unit->SetPosition({0, 0, 0.7f});
    Wait(0.1f);
    unit->SetPosition({0, 0, -2});
    Wait(0.1f);
    EXPECT_THAT(line->lines, ElementsAre("enter Shape", "exit Shape"));
    EXPECT_NEAR(line->stays, 4, 1);
    EXPECT_THAT(body->lines, ElementsAre("enter Line", "exit Line"));
    // The one capsule is reported both to its own object and to the parent that has the body.
    EXPECT_EQ(shape->lines, body->lines);
}

TEST_F(PhysicsTest, AListenerMayTakeCollidersOutOfPlayAndAReusedOneEntersAgain) {
    const auto line = Make(R"({"BoxCollider": {"size": 4, "trigger": true}})")->Add<ContactDiary>();
    const Ref<Object> first = MakeUnit({}, "First"), second = MakeUnit({}, "Second");
    // The first note switches one unit off, destroys the other and then throws, all inside the
    // call. Second must never be noted, the error must be collected, and First leaves no exit
    // line.
    line->onNote = [&] {
        first->SetActive(false);
        DestroyNow(second);
        throw std::runtime_error("oops");
    };
    Wait(0.1f);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("oops")));

    line->onNote = nullptr;
    first->SetActive(true);
    Wait(0.1f);
    EXPECT_THAT(line->lines, ElementsAre("enter First", "enter First"));
}

TEST_F(PhysicsTest, ABodyLandsSleepsAndFallsWhenItsFloorGoes) {
    const Ref<Object> floor = MakeFloor();
    const Ref<RigidBody> ball = MakeBall({0, 5.5f, 0});
    const auto diary = ball->Owner().Add<ContactDiary>();
    ASSERT_TRUE(WaitUntil([&] { return ball->IsSleeping(); }));
    EXPECT_NEAR(ball->Owner().Position().y, 0.5, 0.03);
    EXPECT_THAT(diary->lines, ElementsAre("hit Floor"));
    EXPECT_NEAR(diary->last.normal.y, 1, 0.01);
    // The ball's centre drops from 5.5 to 0.5, and 5 m of fall give sqrt(2 * 9.81 * 5) = 9.9 m/s.
    EXPECT_NEAR(diary->last.relativeVelocity.y, 9.9, 0.4);

    // The push has to wake the sleeping ball, and so does the loss of its floor further down.
    ball->AddForce(UP * 3.0f, Push::VelocityChange);
    Wait(4);
    EXPECT_THAT(diary->lines, ElementsAre("hit Floor", "leave Floor", "hit Floor"));
    ASSERT_TRUE(ball->IsSleeping());
    floor->SetActive(false);
    Wait(1);
    EXPECT_LT(ball->Owner().Position().y, -3);
}

TEST_F(PhysicsTest, PushesDependOnTheirKind) {
    // With mass 2 and a push of 10, a force gives 10 / 2 * 0.02 = 0.1 m/s in one step of 0.02 s,
    // and an acceleration 10 * 0.02 = 0.2. An impulse gives 10 / 2 = 5 and a velocity change the
    // full 10, whatever the step.
    const std::pair<Push, float> cases[] = {
        {Push::Force, 0.1f}, {Push::Acceleration, 0.2f}, {Push::Impulse, 5}, {Push::VelocityChange, 10}};
    for (const auto& [push, speed] : cases) {
        // Starting at speed * 100 keeps the balls apart, since the earlier ones stay in the world.
        const auto ball = MakeBall({speed * 100, 0, 0}, R"({"mass": 2, "usesGravity": false, "frozenPosition": "Z"})");
        ball->AddForce({10, 0, 10}, push);
        ball->AddTorque(UP, push);
        Wait(1);
        EXPECT_NEAR(ball->Owner().Position().x, speed * 101, speed * 0.03);
        EXPECT_EQ(ball->Owner().Position().z, 0);
        EXPECT_GT(ball->AngularVelocity().y, 0);
    }
}

TEST_F(PhysicsTest, AnExplosionThrowsOnlyUnitsThatAreLetGo) {
    MakeFloor();
    std::vector<Ref<RigidBody>> bodies;
    for (const float x : {1.0f, -2.0f, 5.0f, 0.0f}) bodies.push_back(MakeUnit({x, 0, 0})->Get<RigidBody>());
    for (const Ref<RigidBody>& body : bodies) {
        // Only the last body stays kinematic, and must not move though it stands at the centre.
        // The one at x = 5 is beyond the 3 m radius.
        body->SetKinematic(body == bodies.back());
        body->AddExplosionForce(6, {}, 3, 0, Push::Impulse);
    }
    EXPECT_GT(glm::length(bodies[0]->Velocity()), glm::length(bodies[1]->Velocity()));
    EXPECT_LT(bodies[1]->Velocity().x, -1);
    EXPECT_EQ(bodies[2]->Velocity(), Vec3());
    EXPECT_EQ(bodies[3]->Velocity(), Vec3());

    Wait(2);
    const Object& thrown = bodies[0]->Owner();
    EXPECT_GT(thrown.Position().x, 2.5);
    EXPECT_NEAR(thrown.Position().y, 0, 0.03);
    EXPECT_NEAR(thrown.Up().y, 1, 0.001);
}

TEST_F(PhysicsTest, JointsHoldAFallingChainTogetherWithinTheirLimits) {
    MakeFloor();
    const Ref<Object> chain = Make(R"({"position": [0, 3, 0], "rotation": [0, 0, 30], "RigidBody": {},
        "CapsuleCollider": {"radius": 0.2, "height": 1}, "children": {"Limb": {"position": [0, 0.5, 0], "RigidBody": {},
        "CapsuleCollider": {"center": [0, 0.5, 0], "radius": 0.2, "height": 1},
        "Joint": {"connectedBody": "..", "swingLimit": 30}}}})");
    const Ref<Object> limb = chain->Child(0);
    float mostBend = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        mostBend = std::max(mostBend, Angle(chain->Up(), limb->Up()));
        ASSERT_LT(glm::distance(limb->LocalPosition(), UP * 0.5f), 0.2);
    }
    // The lower bound counts too: a joint that held stiff would bend less than 15 degrees.
    EXPECT_NEAR(mostBend, 30, 15);
    EXPECT_NEAR(limb->Position().y, 0.2, 0.05);

    DestroyNow(limb);
    Wait(0.1f);
}

}  // namespace
}  // namespace platform
