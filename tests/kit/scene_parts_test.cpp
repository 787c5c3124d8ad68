/*
 * Puts scene components to work in a simulated world and reads back what they did. A test makes
 * objects from JSON text or loads a scene, gives a cue, and lets frames or seconds pass before it
 * compares positions, flags or recorded names. Many components answer on a later frame, so the
 * steps and waits are part of the check. The later tests share a fixture that loads the race
 * scene.
 */
#include <algorithm>

#include "engine/input/input_feed.h"
#include "kit/character/character_body.h"
#include "kit/character/character_death.h"
#include "kit/character/finish_line.h"
#include "kit/flow/game_behaviour.h"
#include "kit/input/horizontal_input.h"
#include "kit/scene/camera_helpers.h"
#include "kit/scene/fx_manager.h"
#include "kit/scene/path.h"
#include "kit/triggers/contact_relays.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/rendering.h"
#include "platform/time.h"
#include "screens/framework/ui_manager.h"
#include "support/test_world.h"

namespace TRAMELGameKit {
namespace {

using Scenes::FindObject;
using testing::ElementsAre;
using testing::HasSubstr;
using SceneParts = TestWorld;

TEST_F(SceneParts, RelaysPassOnContactsOfTheirLayersAndAFollowerKeepsUpUntilStopped) {
    LoadScene("Relays");
    std::vector<std::string> entered, left, landed;
    const Ref<Trigger> hoop = Scenes::Find<Trigger>();
    hoop->OnEnter.Add(this, [&](Collider& other) { entered.push_back(other.Owner().name); });
    hoop->OnExit.Add(this, [&](Collider& other) { left.push_back(other.Owner().name); });
    Scenes::Find<CollisionCheck>()->OnEnter.Add(
        this, [&](const Collision& hit) { landed.push_back(hit.other->Owner().name); });

    Wait(0.7f);
    const Ref<Object> ball = FindObject("Ball"), shadow = FindObject("Shadow");
    // The shadow takes just its height from the ball: x and z are held against a fixed 5, y
    // against the ball's y plus 1.
    EXPECT_LT(glm::distance(shadow->Position(), {5, ball->Position().y + 1, 5}), 0.05);
    Wait(1.5f);
    EXPECT_THAT(entered, ElementsAre("Ball"));
    EXPECT_THAT(left, ElementsAre("Ball", "Second"));
    EXPECT_THAT(landed, ElementsAre("Ball", "Second"));
    EXPECT_TRUE(FindObject("Lamp")->IsActive());

    ball->SetPosition({0, 20, 0});
    Step(2);
    // A shadow that still followed would stand near 21, one above the ball's 20. Staying under 2
    // proves that following has ended.
    EXPECT_LT(shadow->Position().y, 2);
}

TEST_F(SceneParts, SpinnersTurnWhilePausedAndTheirFollowersWithThem) {
    LoadScene("Relays");
    Time::SetScale(0);
    const Vec3 before = FindObject("Spinner")->Forward();
    Step(30);
    // Thirty frames at time scale 0 must give 45 degrees, or 1.5 a frame, so the turning can't
    // depend on scaled time.
    EXPECT_NEAR(SignedAngle(before, FindObject("Spinner")->Forward(), UP), 45, 0.1);
    EXPECT_LT(Angle(FindObject("Vane")->Forward(), FindObject("Spinner")->Right()), 0.1);
    EXPECT_LT(Angle(FindObject("Sign")->Forward(), FindObject("Camera")->Forward()), 0.1);
}

TEST_F(SceneParts, OneRandomChildStaysActive) {
    const auto children = Make(R"({"EnableRandomChild": {}, "children": {"A": {}, "B": {}, "C": {}}})")->Children();
    EXPECT_EQ(std::ranges::count_if(children, [](Ref<Object> child) { return child->IsActiveInScene(); }), 1);
    Make(R"({"EnableRandomChild": {}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no children")));
}

TEST_F(SceneParts, APathTurnsBackOrLoopsAtItsEnd) {
    // Six visits show the turn: with Reverse, A B C goes back through B to A and then sets out to
    // B again. A lone node has no neighbour and must lead to itself, not to nothing.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Reverse", "ABC", "ABCBAB"}, {"Loop", "ABC", "ABCABC"}, {"Reverse", "A", "AAAAAA"}};
    for (const auto& [atEnd, names, expected] : cases) {
        // Made inactive so that all nodes are children before the path is switched on; nodes added
        // later could be missed on activation.
        const Ref<Object> object =
            Make(R"({"active": false, "TRAMELGameKit.Path": {"endOfPathInstruction": ")" + atEnd + "\"}}");
        for (const char name : names) Object::Create({&name, 1}, object)->Add<PathNode>();
        object->SetActive(true);
        std::string visited;
        const Ref<Path> path = object->Get<Path>();
        for (auto node = path->GetFirstPathNode(); visited.size() < 6; node = path->NextPathNode(node)) {
            visited += node->Owner().name;
        }
        EXPECT_EQ(visited, expected);
    }
}

TEST_F(SceneParts, TheInputReadersFollowADrag) {
    Make(R"({"Input_HorizontalStick": {}})");
    // The two swipe readers share one slot: the first one made stays, and the later one loses its component.
    const std::tuple<std::string, std::string, float> cases[] = {{"Input_DeltaSwipeX", "Input_DeltaSwipeX_old", 0.005f},
                                                                 {"Input_DeltaSwipeX_old", "Input_DeltaSwipeX", 0.8f}};
    for (const auto& [first, later, swipe] : cases) {
        const Ref<Object> reader = Make("{\"" + first + "\": {}}"), late = Make("{\"" + later + "\": {}}");
        const auto values = [&] {
            // Each call moves the world one frame on before it reads, so the values belong to the
            // input event just before it.
            Step();
            return Vec2(reader->Get<SwipeValue>()->Value, Input_HorizontalStick::Instance()->Value);
        };
        engine::InputFeed::Press({300, 300});
        EXPECT_EQ(values(), Vec2());
        EXPECT_FALSE(late->Get<SwipeValue>());
        engine::InputFeed::Move({310, 300});
        EXPECT_LT(glm::distance(values(), {swipe, 1600 / 3000.0f}), 0.0001);
        engine::InputFeed::Move({10, 300});
        // Now 290 pixels left of the press. In proportion to the last reading that would be about
        // -15, so an exact -1 shows the limit.
        EXPECT_EQ(values().y, -1);
        engine::InputFeed::Release({10, 300});
        EXPECT_EQ(values(), Vec2());
        // The slot has to be free before the next round, or its first reader would lose its
        // component to this one.
        Destroy(reader);
        Step();
    }
}

TEST_F(SceneParts, MotesEffectsAndCamerasAnswerTheirCues) {
    const Ref<Object> rig = Make(R"({"position": [1, 0, 0], "FXManager": {}, "Camera": {}, "CameraDepthMode": {},
        "CameraSettings": {"settings": {}}, "children": {
        "Mote": {"DustMote": {"target": ".."}},
        "Sparks": {"ParticleEffect": {"playOnEnable": false, "rate": 5}}}})");
    Step();
    EXPECT_TRUE(rig->Get<Camera>()->keepsDepth);
    // Before the game starts the mote sits on its target, the rig at (1, 0, 0); the start cue then
    // puts it 1.5 higher and 5 further along z.
    EXPECT_EQ(rig->Find("Mote")->Position(), Vec3(1, 0, 0));

    rig->GetInChildren<DustMote>()->NotifyGameStart();
    // The sparks have playOnEnable set to false, so the emission checked below has to come from
    // this call.
    FXManager::Instance()->PlayFX(rig);
    Step();
    EXPECT_EQ(rig->Find("Mote")->Position(), Vec3(1, 1.5f, 5));
    EXPECT_TRUE(rig->GetInChildren<ParticleEffect>()->IsEmitting());
}

TEST_F(SceneParts, ACameraFollowsItsSettingsAndTakesTheInterfaceIntoItsStack) {
    Make(R"({"extends": "templates/managers/bridge"})");
    LoadScene("Game");
    AddFile("data/pose.json", R"({"type": "SOCameraSettings"})");
    AddFile("materials/grass.json", R"({"type": "Material"})");
    const Ref<Object> rig = Make(R"({"position": [1, 2, 3], "Camera": {}, "AddUICameraInStack": {},
        "CameraSettings": {"settings": "data/pose"},
        "PositionToMatVector": {"_transform": ".", "_material": "materials/grass", "_matFloat": "_Eye"}})");
    Step();
    const auto pose = Assets::Load<Vostrel::SOCameraSettings>("data/pose");
    pose->Pos.y += 5;
    pose->onValueChange();
    Wait(0.3f);
    // The rig's height of 2 plus the 5 added to the pose gives 7; x and z stay as they were, and w
    // is 0.
    EXPECT_EQ(Assets::Load<Material>("materials/grass")->GetVector("_Eye"), Vec4(1, 7, 3, 0));
    EXPECT_THAT(rig->Get<Camera>()->stack, ElementsAre(Vostrel::UIManager::Instance()->UICamera()));
}

// Loads the race in the constructor, so each test gets a scene of its own. The references are
// taken once and would go stale if a test loaded another scene.
class Race : public TestWorld {
protected:
    Race() {
        LoadScene("Race");
        racer = Scenes::Find<CharacterBase>();
        hips = racer->Body->Model->Hips;
    }

    Ref<CharacterBase> racer;
    Ref<Object> hips;
};

TEST_F(Race, ACharacterDiesIntoARagdoll) {
    const auto run = Scenes::Find<CharacterEndSequenceBase>();
    run->StartAbility();
    // The first hit, of 4, must leave the racer alive and upright with the hips near height 1. The
    // second, of 6, must kill at once, with no frame in between.
    racer->Hit(4);
    Wait(0.5f);
    EXPECT_FALSE(racer->IsDead);
    EXPECT_NEAR(hips->Position().y, 1, 0.05);

    racer->Hit(6);
    EXPECT_TRUE(racer->IsDead);
    EXPECT_FALSE(run->IsAbilityStarted || racer->AnimController->IsOn());
    std::vector<Vec3> sockets;
    // Recorded in the same frame as the death, before the limbs have had time to move. Four
    // seconds later each must be within 0.05 of this place, or a joint has given way.
    for (const Ref<Object>& limb : hips->Children()) sockets.push_back(limb->LocalPosition());
    Wait(4);
    EXPECT_TRUE(FindObject("Wreck")->Get<VirtualCamera>()->IsOn());
    EXPECT_NEAR(hips->Position().y, 0.25, 0.15);
    EXPECT_LT(glm::length(hips->Get<RigidBody>()->Velocity()), 0.2);
    for (int i = 0; i < hips->ChildCount(); ++i)
        EXPECT_LT(glm::distance(hips->Child(i)->LocalPosition(), sockets[i]), 0.05);
}

TEST_F(Race, ARagdollInWaterSlowsToADrift) {
    racer->Owner().SetPosition({20, 0, 0});
    engine::InputFeed::PressKey('g');
    Wait(1);
    Scenes::Find<CharacterDeath>()->NotifyWaterCollision(0);
    Wait(0.6f);
    EXPECT_NEAR(hips->Get<RigidBody>()->Velocity().y, -2, 0.1);
}

TEST_F(Race, TheGroundIsFeltAlsoToTheSides) {
    // The reach ends between the last two places: at 5.3 the ground still counts as felt, at 5.6
    // it doesn't.
    for (const auto& [x, grounded] : {std::pair(0.0f, true), {5.3f, true}, {5.6f, false}}) {
        racer->Owner().SetPosition({x, 0, 0});
        Wait(0.05f);
        EXPECT_EQ(racer->Body->IsGrounded, grounded) << x;
    }
}

TEST_F(Race, ADanceCarriesTheModelOffAndIdlingBringsItBack) {
    racer->StartDancing();
    const Object& model = racer->Body->Model->Owner();
    EXPECT_TRUE(WaitUntil([&] { return model.LocalPosition().z > 0.5f; }, 1));
    Wait(1.5f);
    EXPECT_EQ(model.LocalPosition(), Vec3());
}

TEST_F(Race, CrossingTheLineStartsTheEndSequenceInPlaceOfTheRunningMovement) {
    const auto ending = Scenes::Find<CharacterEndSequenceBase>();
    const auto walking = Object::Create("Walk", racer->Brain)->Add<CharacterAbility<CharacterBase>>();
    walking->Type = AbilityType::Movement;
    walking->StartAbility();
    racer->Owner().SetPosition({0, 0, 15});
    Wait(0.1f);
    EXPECT_TRUE(ending->IsAbilityStarted);
    EXPECT_FALSE(walking->IsAbilityStarted);
}

TEST_F(Race, TheFinishShowWaitsForTheSlideAndGivesTheSkyBack) {
    const Ref<Material> sky = Sky::CurrentMaterial();
    const Ref<FinishLine> finish = FinishLine::Instance();
    const auto fireworks = FindObject("Finish/Fireworks")->Get<ParticleEffect>();
    finish->Player_NotifyStartSliding(racer, 4, {0, 0, 10}, 6, 1);
    EXPECT_FLOAT_EQ(FindObject("Finish/Left")->Position().z, 12);
    EXPECT_FLOAT_EQ(fireworks->Owner().Position().z, 15);
    Wait(1.1f);
    // The slide still runs at 1.1 seconds and is over at 1.8. Until then the fireworks are silent
    // and the sky has no _Color1, so the show itself adds that colour.
    EXPECT_TRUE(finish->playerIsSliding && !fireworks->IsPlaying() && !sky->Has("_Color1"));
    Wait(0.7f);
    EXPECT_TRUE(!finish->playerIsSliding && fireworks->IsPlaying());
    EXPECT_NEAR(sky->GetColor("_Color1").b, 0, 0.001);

    // Destroying the finish line is what restores the sky, so this comes last; the material stays
    // readable through the reference taken at the start.
    DestroyNow(finish->Owner());
    EXPECT_EQ(sky->GetColor("_Color1"), sky->GetColor("_TopColor"));
}

}  // namespace
}  // namespace TRAMELGameKit
