/*
 * Builds pools, tweeners, timers and table readers from small JSON descriptions in a test world,
 * lets time pass and compares the outcome with values worked out by hand. Step moves on by a
 * number of frames, whose length is given where it matters, and Wait lets a number of seconds
 * pass. Expected warnings are fetched with TakeWarnings. Tests about pauses or dates set the time
 * scale or the clock themselves.
 */
#include "kit/core/containers.h"
#include "kit/core/utils.h"
#include "kit/pools/game_object_factory.h"
#include "kit/pools/pool_manager.h"
#include "kit/tables/csv_reader.h"
#include "kit/timers/delay_timer.h"
#include "kit/timers/time_manager.h"
#include "kit/timers/waits.h"
#include "kit/tweeners/tweeners.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/rendering.h"
#include "platform/run_state.h"
#include "platform/storage.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "support/test_world.h"

using namespace Vostrel;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

struct KitTest : TestWorld {
    KitTest() { AddFile("templates/puff.json", R"({"scale": 2})"); }

    Ref<GameObjectFactory> MakeFactory() {
        return Make(R"({"GameObjectFactory": {"poolDatas": [{"tag": "Puff", "prefab": "templates/puff"}]}})")
            ->Get<GameObjectFactory>();
    }
    // The callback writes to a local variable, so the reader has to answer before ReadNew returns.
    // An empty result means no table was delivered.
    std::optional<CSVReader::Table> ReadTable(const std::string& name) {
        std::optional<CSVReader::Table> table;
        Make(R"({"CSVReader": {}})")->Get<CSVReader>()->ReadNew(name, [&](const auto& read) { table = read; });
        return table;
    }
};

/// Waits in real time with the delay first and in game time with the action first, as a level-end screen does.
class TwoClocks : public Component, public Waits<TwoClocks> {
public:
    TwoClocks() : Waits(WaitClock::Real, WaitClock::Game) {}
    using Waits::WaitNextFrameToExecute;
    using Waits::WaitToExecute;
};

}  // namespace

TEST_F(KitTest, TheFirstSingletonStaysAndADuplicateLosesOnlyItsComponent) {
    const Ref<GameObjectFactory> first = MakeFactory(), second = MakeFactory();
    // Fetched now, because the duplicate's reference turns false in the next frame while its
    // object lives on.
    const Ref<Object> secondObject = second->Owner();
    Step();
    EXPECT_EQ(GameObjectFactory::Instance(), first);
    EXPECT_TRUE(secondObject && !second);
    Destroy(first);
    Step();
    EXPECT_FALSE(GameObjectFactory::Instance());
    // With the first factory gone the place is free, and the third takes it without a frame in
    // between.
    const Ref<GameObjectFactory> third = MakeFactory();
    EXPECT_EQ(GameObjectFactory::Instance(), third);
}

TEST(KitUtils, AParabolaFallsStraightBeyondItsEndAndListIndicesWrap) {
    // The heights fit 4 * 3 * t * (1 - t): 3 at t = 0.5 and -9 at t = 1.5. The ground position
    // stops at the end point, so beyond t = 1 only y still changes.
    EXPECT_EQ(MathUtils::Parabola(Vec3(), Vec3(4, 0, 2), 3, 0.5f), Vec3(2, 3, 1));
    EXPECT_EQ(MathUtils::Parabola(Vec3(), Vec3(4, 0, 2), 3, 1.5f), Vec3(4, -9, 2));
    DictionaryList<int> lists;
    for (const int element : {0, 1}) lists.AddToList(7, element);
    EXPECT_EQ(lists.GetNextListIndex(7, 1), 0);
    EXPECT_EQ(lists.GetPreviousListIndex(7, 0), 1);
    for (const int element : {0, 1}) lists.RemoveFromList(7, element);
    EXPECT_TRUE(lists.empty());
}

TEST_F(KitTest, APoolFillsAndGrowsByOneObjectAFrame) {
    const Ref<GameObjectFactory> factory = MakeFactory();
    Step();
    const Pool& pool = *factory->FindPool("Puff");
    EXPECT_EQ(pool.TotalObjectCount(), 1);
    Step(11);
    EXPECT_EQ(pool.TotalObjectCount(), 11);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(factory->Spawn("Puff", UP, {})->LocalScale(), Vec3(2));
    // From 11 to 32 are 21 objects, fewer than the 40 frames, so the growth has ended by itself
    // and was not cut short.
    Step(40);
    EXPECT_EQ(pool.TotalObjectCount(), 32);
    EXPECT_FALSE(factory->Spawn("Spark", UP, {}));
}

TEST_F(KitTest, ATimedReturnNeverTakesAnObjectFromALaterUser) {
    const Ref<GameObjectFactory> factory = MakeFactory();
    Step(20);
    // This also orders a return after 1 second. The object goes back by hand first, so that order
    // is out of date when the next user gets it.
    const Ref<Object> puff = factory->Spawn("Puff", UP, {}, 1);
    factory->Despawn("Puff", puff);
    factory->Despawn("Puff", puff);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Trying to add an object that's not out of the pool"));
    // The rest needs the same object again, hence the assertion. Its return after 3 seconds is
    // ordered twice, by Spawn and by Despawn, and must cause no second warning.
    ASSERT_EQ(factory->Spawn("Puff", UP, {}, 3), puff);
    factory->Despawn("Puff", puff, 3);
    Wait(2.9f);
    EXPECT_TRUE(puff->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(puff->IsActive());
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(KitTest, TheSimplePoolsHandOutTheOldestFirst) {
    const auto pools = Make(R"({"PoolManager": {"pools": [{"tag": "Puff", "prefab": "templates/puff", "size": 1}]}})")
                           ->Get<PoolManager>();
    Step();
    const Ref<Object> first = pools->SpawnFromPool("Puff", UP), second = pools->SpawnFromPool("Puff", UP);
    // The second object goes back first, so a queue hands it out next, where a stack would give
    // the first.
    pools->StoreInPool("Puff", second);
    pools->StoreInPool("Puff", first);
    EXPECT_EQ(pools->SpawnFromPool("Puff"), second);
    EXPECT_FALSE(pools->SpawnFromPool("Spark"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Pool with tag : Spark doesn't exist."));
}

TEST_F(KitTest, ATweenerEndsOnceOrBouncesAndIsResetWhenDisabled) {
    const Ref<Object> object =
        Make(R"({"ScaleTweener": {"tweenDatas": [{"origin": 1, "target": 2}, {"origin": 2, "target": 4}]}})");
    const Ref<ScaleTweener> tweener = object->Get<ScaleTweener>();
    const auto play = [&](int frames) {
        std::vector<float> scales;
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.25f);
            scales.push_back(object->LocalScale().x);
        }
        return scales;
    };
    int ends = 0;
    tweener->Play([&] { ++ends; }, false, TweenLoopTypes::None, 1);
    // Each stretch takes half a second, so two frames: 1.5 and 2, then 3 and 4. After that the
    // scale rests at the last target.
    EXPECT_THAT(play(5), ElementsAre(1.5, 2, 3, 4, 4));
    tweener->Play([&] { ++ends; }, false, TweenLoopTypes::PingPong);
    // The turns repeat no value: 4 is followed by 3, and 1 by 1.5. The end callback is not called
    // for the bounces.
    EXPECT_THAT(play(9), ElementsAre(1.5, 2, 3, 4, 3, 2, 1.5, 1, 1.5));
    EXPECT_EQ(ends, 1);
    object->SetActive(false);
    EXPECT_EQ(object->LocalScale().x, 1);
}

TEST_F(KitTest, EachTweenerFindsAndChangesItsOwnProperty) {
    using Reading = float (*)(const Object&);
    // Each row names a tweener, what its child holds and the property to read. The position
    // tweener comes twice: it moves the child's anchored position if there is a Rect, otherwise
    // the object itself.
    const std::tuple<std::string, std::string, Reading> cases[] = {
        {"PositionTweener", "", [](const Object& o) { return o.LocalPosition().y; }},
        {"PositionTweener", R"("Rect": {})",
         [](const Object& o) { return o.GetInChildren<Rect>()->AnchoredPosition().y; }},
        {"RotationTweener", "", [](const Object& o) { return EulerAngles(o.LocalRotation()).y; }},
        {"GridSpacingTweener", R"("Rect": {}, "GridLayout": {})",
         [](const Object& o) { return o.GetInChildren<GridLayout>()->spacing.y; }},
        {"LineTweener", R"("LineRenderer": {})",
         [](const Object& o) { return o.GetInChildren<LineRenderer>()->widthMultiplier; }},
        {"CameraSizeTweener", R"("Camera": {})",
         [](const Object& o) { return o.GetInChildren<Camera>()->orthographicSize; }}};
    for (const auto& [tweener, child, read] : cases) {
        const Ref<Object> object = Make(R"({")" + tweener + R"(": {"playType": "PlayOnStart",
            "tweenDatas": [{"origin": 20, "target": 60}]}, "children": {"Child": {)" +
                                        child + "}}}");
        // A quarter of a second is a quarter of the way: 20 + 40 * 0.25 = 30.
        Step(1, 0.25f);
        EXPECT_NEAR(read(*object), 30, 0.001) << tweener << child;
    }

    const Ref<Object> lamp = Make(R"({"Rect": {}, "Image": {}, "CanvasGroup": {}, "Light2D": {},
        "ColorTweener": {"playType": "PlayOnEnable", "unscaled": true, "tweenDatas": [{"target": "#00000000"}]},
        "LightTweener": {"playType": "PlayOnEnable", "unscaled": true, "tweenDatas": [{"targetIntensity": 8}]}})");
    // With game time at a standstill, only the unscaled setting lets these tweens move. The alpha
    // falls from 1 to 0.75, and the light reaches 8 * 0.25 = 2.
    Time::SetScale(0);
    Step(1, 0.25f);
    EXPECT_EQ(lamp->Get<CanvasGroup>()->alpha, 0.75f);
    EXPECT_EQ(lamp->Get<Image>()->color, Color()) << "a group comes before an image";
    EXPECT_EQ(lamp->Get<Light2D>()->intensity, 2);
}

TEST_F(KitTest, OptionsReachTheApplicationAndTheCounterShowsTheFrameRate) {
    const Ref<Object> object = Make(R"({"TargetFrameRate": {"m_FrameRate": 30}, "SleepTimeOut": {},
        "Rect": {}, "Label": {}, "FPSCounter": {"_fpsText": "."}})");
    // The first frame gives 1 / 0.125 = 8. The two slower ones, at 4 a second, do not change the
    // text yet.
    Step(1, 0.125f);
    Step(2, 0.25f);
    EXPECT_EQ(Service<Application>().targetFrameRate, 30);
    EXPECT_TRUE(Service<Application>().keepScreenAwake);
    EXPECT_EQ(object->Get<Label>()->text, "FPS: 8");
}

TEST_F(KitTest, AKeyedLoopRunsUntilItsKeyIsStopped) {
    const Ref<Component> host = Object::Create("host")->Add<Component>();
    int runs = 0;
    DelayTimer::StartSchedule(
        host, 1, [&] { ++runs; }, "tick", true);
    // The runs come at 1, 2 and 3 seconds, none at the start. The extra half second keeps the
    // count clear of frame rounding.
    Wait(3.5f);
    DelayTimer::StopSchedule(host, "tick");
    Wait(3);
    EXPECT_EQ(runs, 3);
}

TEST_F(KitTest, AWaitFollowsTheClockOfItsOrderAndTheNextFrameComesEvenInAPause) {
    const Ref<TwoClocks> host = Object::Create("host")->Add<TwoClocks>();
    std::vector<std::string> calls;
    Time::SetScale(0);
    host->WaitToExecute(0.5f, [&] { calls.emplace_back("real"); });
    host->WaitToExecute([&] { calls.emplace_back("game"); }, 0.5f);
    host->WaitNextFrameToExecute([&] { calls.emplace_back("next frame"); });
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_THAT(calls, ElementsAre("next frame"));
    Wait(1);
    EXPECT_THAT(calls, ElementsAre("next frame", "real"));
    Time::SetScale(1);
    Wait(1);
    EXPECT_THAT(calls, ElementsAre("next frame", "real", "game"));
}

TEST_F(KitTest, TheDayClockMarksTheNewDayAndIgnoresATimeThatDoesNotParse) {
    // After 2 seconds it is 23:59:58, still the old day. After 3.5 the clock has passed 23:59:59,
    // the stored end of the day, so the new day is marked just before midnight.
    now = DateTime::Of(2025, 3, 10, 23, 59, 56);
    Preferences::SetString("NextDayTime", "tomorrow");
    TimeManager::SetIsNewDay(0);
    Make(R"({"TimeManager": {}})");
    Wait(2);
    EXPECT_EQ(Preferences::GetString("NextDayTime"), "03/10/2025 23:59:59");
    EXPECT_EQ(TimeManager::isNewDay(), 0);
    Wait(1.5f);
    EXPECT_EQ(TimeManager::isNewDay(), 1);
}

TEST_F(KitTest, TablesSplitOutsideQuotesAndTypeTheirCells) {
    // Both \r\n and \n\r count as one line break. The row with an empty first cell ends the table,
    // so the last line is not read.
    AddFile("text/t.csv", "a,b,c\r\n12,\"x,\\ny\",1.5\n\rshort\n,ends\nunread");
    EXPECT_THAT(CSVReader::Read2("text/t"), ElementsAre(ElementsAre(12, "x,\ny"s, 1.5f), ElementsAre("short"s)));
    EXPECT_EQ(CSVReader::Read("text/t")[0]["b"], CSVReader::Cell("\"x,\\ny\""s));
    EXPECT_EQ(CSVReader::ParseData("a\n\"" + std::string(1'000'000, ',') + '"').size(), 1u);
}

TEST_F(KitTest, TablesAreDecodedAsMarkedAndStayInsideTheAssets) {
    // Each pair holds a file's bytes and the header they must give. The s suffix is needed because
    // a plain literal would end at its first zero character. In the fourth, the zeros after the
    // mark count as text.
    const std::pair<std::string, std::string> cases[] = {
        {"k\n\xB0\xA1"s, "k"},           {"\xEF\xBB\xBFk\n가"s, "k"},
        {"\xFF\xFEk\0\n\0\0\xAC"s, "k"}, {"\xFF\xFE\0\0k\0\n\0\0\xAC"s, "\0k"s},
        {"\xFE\xFF\0k\0\n\xAC\0"s, "k"}, {"\0\0\xFE\xFF\0\0\0k\0\0\0\n\0\0\xAC\0"s, "k"}};
    for (const auto& [bytes, header] : cases) {
        AddFile("text/t.csv", bytes);
        EXPECT_EQ(ReadTable("text/t"), (CSVReader::Table{{{header, "가"s}}}));
    }
    struct Packed : ShippedFiles {
        bool NeedsWebRequest() const override { return true; }
        void Request(std::string_view, Answer answer) override { answer("k\n1"); }
    };
    Provide<ShippedFiles, Packed>();
    EXPECT_EQ(ReadTable("text/t"), (CSVReader::Table{{{"k", 1}}}));
    // Packed would answer for these paths too, so an empty result shows that the reader turns them
    // down before it asks.
    EXPECT_FALSE(ReadTable("../secret"));
    EXPECT_FALSE(ReadTable("/etc/secret"));
}
