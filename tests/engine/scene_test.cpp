/*
 * Plays small worlds frame by frame and compares what happened, and in which order, with what
 * scenes, routines, events and tweens promise. Probes push their steps into the shared list calls,
 * from lifecycle hooks or from lambdas, and a test drains it with TakeCalls between steps, so
 * order is checked stretch by stretch. Step and Wait move the clock, and some requests, such as
 * Destroy or a scene load, are checked after the next Step because they take effect there. The
 * list outlives a single test, so the fixture clears it first.
 */
#include "platform/fields.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "support/test_world.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> calls;

/// Notes each of its steps as "name.step", and runs a test's own code in one of them.
class Probe : public Component {
public:
    // Keyed by the bare step without the owner's name, so "1" is the step that Heard(1) notes.
    std::map<std::string, Action> during;

    void Note(const std::string& step) {
        calls.push_back(Owner().name + '.' + step);
        // The step is noted first, so it is in the list even if its action throws. Asking contains
        // keeps operator[] from adding an empty action for a step that has none.
        if (during.contains(step)) during[step]();
    }
    void Heard(int value) { Note(std::to_string(value)); }

    // Runs up to its first co_await inside StartRoutine, so "first" is noted before any Step.
    // Pause is a routine itself, so the last wait also covers one routine awaiting another.
    Routine Count() {
        Note("first");
        co_await NextFrame();
        Note("second");
        co_await Pause(0.5f);
        Note("third");
    }

private:
    static Routine Pause(float seconds) { co_await Seconds(seconds); }

    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void Started() override { Note("started"); }
    void PhysicsStep() override { Note("physics"); }
    void Frame() override { Note("frame"); }
    void AfterFrame() override { Note("after"); }
    void Disabled() override { Note("disabled"); }
    void Destroyed() override { Note("destroyed"); }
};

struct SceneTest : TestWorld {
    SceneTest() {
        KnownTypes().Add<Probe>();
        calls.clear();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    /// Switched off, so that it notes only what the test does.
    static Ref<Probe> QuietProbe(std::string_view name) {
        const Ref<Probe> probe = Object::Create(name)->Add<Probe>();
        probe->SetOn(false);
        calls.clear();
        return probe;
    }
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.001f; }

}  // namespace

TEST_F(SceneTest, StepsRunInOrder) {
    const Ref<Object> a =
        Make(R"({"name": "a", "Probe": {}, "children": {"b": {"Probe": {}}, "c": {"active": false, "Probe": {}}}})");
    // Both probes are created before either is enabled, and c, being inactive, notes nothing.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.created", "b.created", "a.enabled", "b.enabled"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.started", "b.started", "a.frame", "b.frame", "a.after", "b.after"));

    const Ref<Probe> probe = a->Get<Probe>();
    a->Find("b")->SetActive(false);
    // Both delays are shorter than one step and fall due together. The tween is asked for first
    // but noted after the routine, so the order comes from the frame's phases and not from the
    // calls.
    Tweens::Delay(a, 0.01f, [&] { probe->Note("tween"); });
    probe->After(0.01f, [&] { probe->Note("routine"); });
    Destroy(a);
    Step();
    // b goes off at once inside SetActive, while a, already given to Destroy, still plays a whole
    // frame before it is disabled. b is not disabled a second time.
    EXPECT_THAT(TakeCalls(), ElementsAre("b.disabled", "a.physics", "a.frame", "a.routine", "a.tween", "a.after",
                                         "a.disabled", "a.destroyed", "b.destroyed"));
}

TEST_F(SceneTest, AStaleReferenceIsEmptyEvenWhenItsSlotIsReused) {
    const Ref<Probe> probe = QuietProbe("old");
    Destroy(probe->Owner());
    EXPECT_TRUE(probe);
    Step();
    QuietProbe("new");
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe, nullptr);
    EXPECT_THROW(probe->Note("stale"), std::logic_error);
}

TEST_F(SceneTest, AnEventMayChangeWhileItIsRaised) {
    const Ref<Probe> a = QuietProbe("a"), removed = QuietProbe("removed"), late = QuietProbe("late");
    auto destroyed = std::make_unique<Tracked>();
    Event<int> event;
    event.Add(a.Pointer(), &Probe::Heard);
    // A duplicate is heard once: "a.1" stands a single time in the result.
    event.Add(a.Pointer(), &Probe::Heard);
    event.Add(removed.Pointer(), &Probe::Heard);
    event.Add(destroyed.get(), [] { calls.emplace_back("destroyed"); });
    // Runs inside event(1), while the listeners are being called. Those removed or destroyed here
    // must be passed over in that same round, and late must wait for event(2).
    a->during["1"] = [&] {
        event.Remove(removed.Pointer(), &Probe::Heard);
        event.Add(late.Pointer(), &Probe::Heard);
        destroyed.reset();
    };
    event(1);
    event(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.1", "a.2", "late.2"));
}

TEST_F(SceneTest, RoutinesWaitInGameTimeAndDieWithTheirHost) {
    const Ref<Probe> a = QuietProbe("a"), b = QuietProbe("b");
    // The routine switches off its own host while it runs. That ends it for good: b is switched on
    // again below, yet "b.third" never comes.
    b->during["second"] = [&] { b->Owner().SetActive(false); };
    a->StartRoutine(a->Count());
    const RoutineHandle stopsItself = b->StartRoutine(b->Count());
    a->After(
        0.1f, [&] { a->Note("cancelled"); }, "named");
    a->StopRoutines("named");
    EXPECT_THAT(TakeCalls(), ElementsAre("a.first", "b.first"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.second", "b.second"));
    EXPECT_FALSE(stopsItself.IsRunning());

    b->Owner().SetActive(true);
    Time::SetScale(0);
    a->AfterReal(1, [&] { a->Note("real"); });
    Wait(2);
    Time::SetScale(1);
    // The pause began in the step that noted "second" and takes 0.5 * 60 = 30 steps. The Wait at
    // scale 0 adds nothing to it, so it is still waiting after 29 steps and ends with the next.
    Step(29);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.real"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.third"));
}

TEST_F(SceneTest, AFailureIsLoggedWithItsPathAndOthersPlayOn) {
    const Ref<Object> root = Make(R"({"name": "a", "children": {"bad": {"Probe": {}}, "good": {"Probe": {}}}})");
    const Ref<Probe> bad = root->Find("bad")->Get<Probe>();
    const Action fail = [] { throw std::runtime_error("broken"); };
    bad->during["frame"] = fail;
    bad->After(0, fail);
    Tweens::Delay(bad, 0, fail);
    Step();
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"good.frame", "bad.after"}));
    // One error each from the hook, the routine and the tween.
    EXPECT_THAT(TakeErrors(), ElementsAre("a/bad: broken", "a/bad: broken", "a/bad: broken"));
}

TEST_F(SceneTest, OneFrameCountsForAThirdOfASecondAtMost) {
    Step(1, 5);
    EXPECT_FLOAT_EQ(Time::Now(), 1.0f / 3);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndPlacementsNest) {
    const Ref<Object> parent = Make(
        R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2, "children": {"c": {"position": [0, 0, 1]}}})");
    const Ref<Object> child = parent->Find("c");
    // The yaw of 90 turns the child's (0, 0, 1) into (1, 0, 0), the scale doubles it and the
    // parent's position adds 1, which gives 3.
    EXPECT_THAT(child->Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(Euler(90, 0, 0) * FORWARD, IsNear(-UP));
    EXPECT_THAT(EulerAngles(Euler(20, 250, 40)), IsNear(Vec3(20, 250, 40)));
    // Straight down is parallel to the up axis, so the two alone do not settle which way is right.
    EXPECT_THAT(LookRotation(-UP) * FORWARD, IsNear(-UP));
    parent->SetPosition({});
    // Leaving a parent keeps the place in the world, so (2, 0, 0) becomes the local position.
    child->SetParent({});
    EXPECT_THAT(child->LocalPosition(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(child->Forward(), IsNear(RIGHT));
    EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

TEST_F(SceneTest, ScenesLoadAloneOrTogetherAndSomeObjectsStay) {
    AddFile("scenes/One.json", R"({"children": {"one": {}, "kept": {"DontDestroy": {}}}})");
    AddFile("scenes/Two.json", R"({"children": {"two": {}}})");
    AddFile("scenes/Extra.json", R"({"children": {"extra": {}}})");
    LoadScene("One");
    const auto load = Scenes::LoadAsync("Two");
    load->allowActivation = false;
    Step(10);
    // A load that may not activate waits at 0.9, and the old scene stays until it may.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(Scenes::FindObject("one"));
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && Scenes::FindObject("kept") && !Scenes::FindObject("one"));

    Scenes::Load("Extra", LoadMode::Additive);
    Step();
    // These are kept, which outlived its scene, and what Two and Extra brought.
    EXPECT_EQ(Scenes::Roots().size(), 3u);
    Scenes::Unload("Extra");
    Scenes::Load("Nowhere");
    Step();
    EXPECT_TRUE(Scenes::FindObject("two") && !Scenes::FindObject("extra"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneTest, TweensEaseLoopAndDieWithTheirTargets) {
    const Ref<Object> object = Object::Create("o");
    int completions = 0;
    Tweens::Move(object, {8, 0, 0}, 1).SetDelay(0.5f).SetLoops(2, Loop::Yoyo).OnComplete([&] { ++completions; });
    Wait(1);
    // After the delay, half of the first leg has played: eased out, 8 * (1 - 0.5 * 0.5) = 6. All
    // of it lasts 0.5 + 2 * 1 = 2.5 seconds, so the delay counts once, not per loop.
    EXPECT_THAT(object->Position(), IsNear(Vec3(6, 0, 0)));
    Wait(1.5f);
    EXPECT_THAT(object->Position(), IsNear(Vec3()));
    EXPECT_EQ(completions, 1);

    const Tween orphan = Tweens::Scale(object, 2, 1).OnComplete([&] { ++completions; });
    Destroy(object);
    Wait(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, ATweenOfTheTimeScaleCannotUndoAPause) {
    const Ref<Probe> probe = QuietProbe("p");
    Tweens::Float(probe, 1, 4, 1, Time::SetScale);
    // Routines run before tweens, so the tween still has its turn in the frame that sets 0. One
    // more write there would start time again.
    probe->After(0.2f, [] { Time::SetScale(0); });
    Wait(2);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SceneTest, ASequencePlaysItsMembersInTurnInEveryLoop) {
    const Ref<Object> object = Object::Create("o");
    int rounds = 0;
    Tweens::Sequence(object)
        .Append(Tweens::Move(object, {2, 0, 0}, 1))
        .Join(Tweens::Scale(object, 3, 1))
        .AppendInterval(0.5f)
        .Append(Tweens::Move(object, {2, 4, 0}, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++rounds; })
        .SetLoops(2);
    for (int loop = 0; loop < 2; ++loop) {
        Wait(2);
        // At 2 seconds the first move and the interval have taken 1.5, so the linear move is
        // halfway from 0 to 4.
        EXPECT_THAT(object->Position(), IsNear(Vec3(2, 2, 0)));
        EXPECT_THAT(object->LocalScale(), IsNear(Vec3(3)));
        Wait(0.5f);
    }
    Step();
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(Tweens::IsTweening(object));
}

TEST_F(SceneTest, PunchesEndAtRestHoweverTheyAreCutShort) {
    const Ref<Object> object = Object::Create("o");
    for (int i = 0; i < 6; ++i) {
        // Even rounds cut the last punch short and odd ones start on top of it. If a punch took
        // the swollen scale it finds as its rest, the object would not come back to 1.
        if (i % 2 == 0) Tweens::KillAll(object);
        Tweens::PunchScale(object, Vec3(0.5f), 0.5f);
        Step(2);
        EXPECT_GT(object->LocalScale().x, 1.2f);
    }
    Wait(1);
    EXPECT_THAT(object->LocalScale(), IsNear(Vec3(1)));
}
