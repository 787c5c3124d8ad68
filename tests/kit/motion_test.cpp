/*
 * Lets decorative movements, timed destruction and animator behaviours run for a set time, then
 * checks where the object is or what state it is in. Each object is described in JSON and started
 * by the world, except the hand, whose stroke the test starts and stops itself. Positions are
 * compared with some tolerance because movement advances in whole frames.
 */
#include <set>

#include "kit/motion/tween_position_pulse.h"
#include "platform/animation.h"
#include "platform/time.h"
#include "platform/ui_canvas.h"
#include "support/test_world.h"

namespace {

using namespace Vostrel;

using Motion = TestWorld;

TEST_F(Motion, EachDecorationIsWhereItsLoopPutsIt) {
    struct Case {
        const char* json;
        float seconds;
        // One point shows position, rotation and scale together: a scale of 3 puts it at (0, 0,
        // 3), a quarter turn at (1, 0, 0).
        Vec3 place;  // of the point one unit ahead of the object
    };
    const char* const tour =
        R"({"TweenPosition": {"rt": ".", "duration": 0.5, "position2": [2, 0, 0], "position5": 5}})";
    const char* const nod = R"({"TweenRotation": {"rt": ".", "rotation": [0, 90, 0], "duration": 0.5, "delay": 0.5}})";
    // Moving right at 5 for 3 seconds makes 15, and the limit of 10 sends the object back to its
    // start, so it is at 5. Moving down goes on to -15. The Y move is halfway through its third
    // stretch at 2.5 seconds and stands at 3, not 2, because it is eased. The pulse grows, shrinks
    // and has grown again after 3 seconds.
    const Case cases[] = {
        {R"({"TweenAxisMoveLimit": {"_object": ".", "_type": "Right", "_axisEnd": 10, "_speed": 5}})", 3, {5, 0, 1}},
        {R"({"TweenAxisMoveLimit": {"_object": ".", "_type": "Down", "_axisEnd": 1, "_speed": 5}})", 3, {0, -15, 1}},
        {R"({"TweenAxisMove": {"_object": ".", "_type": "Y", "_addToAxis": 4, "_duration": 1}})", 2.5f, {0, 3, 1}},
        {R"({"TweenPulse": {"_rt": ".", "_scale": 3, "_duration": 1}})", 3, {0, 0, 3}},
        {R"({"Rotate": {"rotationSpeed": 4.5}})", 1, {1, 0, 0}},
        {tour, 4, {2, 0, 1}},
        {tour, 6, {0, 0, 1}},
        {nod, 2.4f, {0, 0, 1}},
        {nod, 3.4f, {1, 0, 0}},
    };
    for (const Case& each : cases) {
        const Ref<Object> object = Make(each.json);
        Wait(each.seconds);
        EXPECT_LT(glm::distance(object->ToWorld(FORWARD), each.place), 0.15f) << each.json << " at " << each.seconds;
    }
}

TEST_F(Motion, SelfDestructWaitsItsTimeOrForEver) {
    const Ref<Object> brief = Make(R"({"SelfDestruct": {}})");
    // A time of 0 means no destruction at all, while the default lies between 3.9 and 4.1 seconds.
    const Ref<Object> lasting = Make(R"({"SelfDestruct": {"selfdestruct_in": 0}})");
    Wait(3.9f);
    EXPECT_TRUE(brief);
    Wait(0.2f);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
}

TEST_F(Motion, TheHandRepeatsItsStrokeWhileTheGameIsFrozen) {
    const Ref<Object> hand = Make(R"({"CanvasGroup": {"alpha": 0}, "TweenPositionPulse": {"rt": ".", "duration": 1}})");
    const auto pulse = hand->Get<TweenPositionPulse>();
    pulse->StartPosition = {1, 0, 0};
    pulse->EndPosition = {1, 8, 0};
    Time::SetScale(0);
    pulse->StartSequence();
    // A round lasts 1.7 seconds, so this is 1.05 seconds into the second one, just after its
    // stroke of 1 second has reached the end.
    Wait(1.7f + 1.05f);
    EXPECT_EQ(hand->Position(), pulse->EndPosition);
    EXPECT_GT(hand->Get<CanvasGroup>()->alpha, 0);

    Time::SetScale(1);
    pulse->StopSequence();
    Wait(0.3f);
    EXPECT_FALSE(hand->IsActive());

    hand->SetActive(true);
    pulse->StartSequence();
    // Stopping hides the hand only after a short fade, so a start right after it has to call that
    // off. The wait of 0.5 seconds outlasts the 0.3 within which the hand was hidden above.
    pulse->StopSequence();
    pulse->StartSequence();
    Wait(0.5f);
    EXPECT_TRUE(hand->IsActive()) << "the end of one stroke does not hide the next";
}

TEST_F(Motion, StateBehavioursActOnEnteringAndLeaving) {
    const auto animator = Make(R"({
        "ModelRenderer": {"model": {"parts": {"body": {"box": 1}}}},
        "Animator": {"graph": {
            "parameters": {"CustomIdleType": "Integer", "Go": "Bool"}, "states": {"Idle": {}, "Run": {}},
            "transitions": [{"from": "Idle", "to": "Run", "when": ["Go > 0"]}, {"from": "Run", "to": "Idle", "when": ["Go < 1"]}]}},
        "EnableRootMotionForCurrentState": {"states": ["Run"]},
        "SetRandomIntIndexOnEnterStateMachine": {"states": ["Idle"]},
        "SetRandomStartFrameOnEnter": {"states": ["Run"], "onlyFirstTime": false},
        "AnimatorRandomStart": {}})")
                              ->Get<Animator>();
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // Even rounds go to Run and odd ones back to Idle. Two frames of 0.3 seconds give each
        // change time to finish, and 50 returns to Idle are enough to draw all six values.
        animator->SetBool("Go", i % 2 == 0);
        Step(2, 0.3f);
        ASSERT_EQ(animator->rootMotion, i % 2 == 0);
        drawn.insert(animator->GetInteger("CustomIdleType"));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

}  // namespace
