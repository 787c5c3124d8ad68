/*
 * Builds canvases from JSON, feeds them presses, drags and wheel turns, and checks where things
 * lie, what a pointer reaches and what gets called. Most tests call Show, which makes the shared
 * canvas and steps once so that layouts settle, and then look parts up by path with At. Input goes
 * through InputFeed or the gesture helpers and is worked off over the following frames, so a test
 * must step before it looks at the outcome. Gallery repeats one long check on several displays,
 * with and without a renderer, and the last test measures the distance field by itself.
 */
#include "platform/ui.h"

#include <cstdlib>

#include "engine/render/screenshot.h"
#include "engine/ui/distance_field.h"
#include "engine/ui/ui_drawing.h"
#include "platform/camera.h"
#include "platform/time.h"
#include "support/gestures.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
namespace InputFeed = engine::InputFeed;

namespace {

// Allows 0.6 of a unit for rounding, and prints the actual point, which a bare distance would not
// show on failure.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.6f;
}

/// The screen is 540 x 960, so a pixel is two canvas units.
class Ui : public TestWorld {
protected:
    // Takes the members of a JSON object without the braces around them, such as "A": {...}, "B":
    // {...}, since they are spliced between the two literals. A test that needs no children makes
    // its canvas itself.
    void Show(const std::string& children) {
        canvas = Make(R"({"Canvas": {}, "children": {)" + children + "}}");
        Step();
    }
    template <class T = Rect>
    Ref<T> At(std::string_view path) const {
        return canvas->Find(path)->Get<T>();
    }
    Vec2 CenterOf(std::string_view path) const { return engine::ScreenCenterOf(*canvas->Find(path)); }
    // Gives an empty string where nothing is hit, so a miss fails a comparison instead of using an
    // empty result.
    std::string HitAt(Vec2 point) const { return Pointer::HitAt(point) ? Pointer::HitAt(point)->name : ""; }
    void CountClicksOf(std::string_view path) {
        At<Button>(path)->onClick.Add(this, [this] { ++clicks; });
    }

    Ref<Object> canvas;
    int clicks = 0;
};

TEST_F(Ui, OnlyASolidImageOverTheWholeScreenHidesTheWorld) {
    Show(R"("Page": {"Rect": {"anchor": "Fill"}, "CanvasGroup": {}, "Image": {"color": "#102030"}})");
    EXPECT_TRUE(engine::CanvasesHideWorld());
    // Either change is enough to let the world show: a group alpha under 1 makes the image
    // translucent, and a scale of 0.99 leaves a bare rim.
    At<CanvasGroup>("Page")->alpha = 0.9f;
    EXPECT_FALSE(engine::CanvasesHideWorld());
    At<CanvasGroup>("Page")->alpha = 1;
    canvas->Find("Page")->SetLocalScale(Vec3(0.99f));
    EXPECT_FALSE(engine::CanvasesHideWorld());
}

TEST_F(Ui, AStrokeWithinOneFrameIsSpreadOverFramesAsTouchAndAsMouse) {
    for (int finger : {Input::MOUSE_FINGER, 7}) {
        // Press and release arrive before a single Step. They are handed out as down, then the
        // move of 30, then up, one per frame, so code that polls once a frame misses none of them.
        InputFeed::Press({10, 10}, finger);
        InputFeed::Release({40, 10}, finger);
        Step();
        EXPECT_TRUE(Input::MouseWentDown());
        EXPECT_THAT(Input::MousePosition(), IsAt(10, 10));
        Step();
        EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Moved);
        EXPECT_THAT(Input::Touches().at(0).delta, IsAt(30, 0));
        Step();
        EXPECT_TRUE(Input::MouseWentUp());
        EXPECT_FALSE(Input::IsMouseHeld());
        Step();
        EXPECT_TRUE(Input::Touches().empty());
    }
}

TEST_F(Ui, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    Show(R"("Bar": {"Rect": {"anchor": "FillTop", "pivot": "Top", "size": 200, "margin": [100, 0, 20, 0]}, "children": {
              "Gear": {"Rect": {"anchor": "Right", "at": [-60, 0]}}}})");
    // The margins of 100 and 20 units are 50 and 10 pixels. The bar is 200 units high, hence its
    // lower edge at 960 - 100 = 860, with y counted upwards.
    EXPECT_THAT(At("Bar")->ScreenArea().min, IsAt(50, 860));
    EXPECT_THAT(CenterOf("Bar/Gear"), IsAt(500, 910));

    // Local positions count from the bar's pivot at its top, and the gear's anchor lies 100 units
    // below that. So -140 is 40 under the anchor, which is 20 pixels: 910 becomes 890.
    Tweens::LocalMoveAxis(canvas->Find("Bar/Gear"), 1, -140, 0.1f);
    Wait(0.2f);
    Viewport::SetSize({720, 960});
    Step();
    // The same height keeps two units to a pixel, so the canvas is now 1440 wide and the bar 1440
    // - 120 = 1320. The gear stays 60 units from the bar's right end: (1420 - 60) / 2 = 680.
    EXPECT_THAT(At("Bar")->Size(), IsAt(1320, 200));
    EXPECT_THAT(CenterOf("Bar/Gear"), IsAt(680, 890));
    EXPECT_THAT(At("Bar/Gear")->AnchoredPosition(), IsAt(-60, -40));

    const Ref<Object> late = Make(R"({"Rect": {"anchor": "Left", "at": [40, 0]}})", canvas->Find("Bar"));
    EXPECT_THAT(engine::ScreenCenterOf(*late), IsAt(70, 910));
    // A new parent changes the rectangle's anchored place but not where it is seen, and the layout
    // in the next Step must not move it either.
    late->SetParent(canvas);
    Step();
    EXPECT_THAT(engine::ScreenCenterOf(*late), IsAt(70, 910));
}

TEST_F(Ui, NestedLayoutsSettleInOneFrameAndCloseUpWhenAChildGoes) {
    Show(R"("Column": {"Rect": {"size": 400}, "ColumnLayout": {"spacing": 20, "padding": 10, "fit": true}, "children": {
              "Head": {"Rect": {}},
              "Grid": {"Rect": {"size": 220}, "GridLayout": {"spacing": 20, "fit": true},
                       "children": {"A": {"Rect": {}}, "B": {"Rect": {}}, "C": {"Rect": {}}}}}})");
    // A Rect is 100 units by default, so a width of 220 holds two cells and the gap, and three
    // cells need two rows: 220 high. The column adds up to 10 + 100 + 20 + 220 + 10 = 360.
    EXPECT_THAT(At("Column")->Size(), IsAt(400, 360));
    EXPECT_THAT(CenterOf("Column/Grid/C"), IsAt(240, 420));

    canvas->Find("Column/Grid/A")->SetActive(false);
    Layout::RebuildNow(*canvas);
    // With A off, B and C share one row of 100, and the column shrinks to 10 + 100 + 20 + 100 + 10
    // = 240. C moves up into the second cell.
    EXPECT_THAT(At("Column")->Size(), IsAt(400, 240));
    EXPECT_THAT(CenterOf("Column/Grid/C"), IsAt(300, 450));
}

TEST_F(Ui, TextWrapsAndShrinksToStayInsideAndTagsTakeNoRoom) {
    Show(R"("Text": {"Rect": {"size": [300, 130]}, "Label": {"size": 50, "wrap": true}})");
    Label& label = *At<Label>("Text");
    // In turn: words to wrap, text without spaces, one word that can only shrink, and a cut-off
    // UTF-8 character followed by an unclosed tag.
    for (const char* text :
         {"One two three four five six seven eight nine ten", "当你在游戏中遇到问题时，请通过以下方式联系我们",
          "Unbreakablelongwordwithoutend", "broken \xe4\xb8 <color=#12"}) {
        label.text = text;
        EXPECT_LE(label.TextSize().x, 300.01f) << text;
        EXPECT_LE(label.TextSize().y, 130.01f) << text;
        EXPECT_GT(label.ShownSize(), 18) << text;
    }
    label.text = "Win";
    const Vec2 plain = label.TextSize();
    // The tags and the emoji must add no width. The shown size is back at 50, so the shrinking for
    // earlier texts does not stick.
    label.text = "<color=#ff0000>W</color><color=green>in</color>💰";
    EXPECT_EQ(label.TextSize(), plain);
    EXPECT_EQ(label.ShownSize(), 50);
}

TEST_F(Ui, ThePointerStopsAtTheFrontmostGraphicThatTakesIt) {
    Show(R"("Lifted": {"Rect": {"at": [-400, 0]}, "Canvas": {"sortOrder": 1}, "Image": {"hit": true}},
            "Taught": {"Rect": {}, "Image": {}, "Button": {}},
            "Dark": {"Rect": {"anchor": "Fill"}, "Image": {"hit": true}, "Spotlight": {"target": "../Taught"}},
            "Ornament": {"Rect": {"anchor": "Fill"}, "Image": {}},
            "Toast": {"Rect": {"anchor": "Fill"}, "Image": {"hit": true}, "CanvasGroup": {"blocksPointer": false}},
            "Window": {"Rect": {"at": [400, 0]}, "ClipArea": {}, "children": {
              "Tall": {"Rect": {"size": [100, 900]}, "Image": {"hit": true}}}})");
    // Lifted comes first among its siblings, so it would lie behind Dark but for its own sort
    // order.
    EXPECT_EQ(HitAt({70, 480}), "Lifted");
    // Ornament takes no hits, Toast's group lets them through, and Dark has a hole over its
    // spotlight's target, so the pointer gets down to Taught.
    EXPECT_EQ(HitAt({270, 480}), "Taught");
    EXPECT_EQ(HitAt({470, 480}), "Tall");
    // Tall reaches up to 480 + 225 = 705, but Window clips it at 480 + 25 = 505, so a point at 560
    // falls through to Dark.
    EXPECT_EQ(HitAt({470, 560}), "Dark");
    EXPECT_THAT(engine::ReachableListeners(), ElementsAre(canvas->Find("Taught")));
    At<Spotlight>("Dark")->target = nullptr;
    EXPECT_FALSE(engine::TapPointOf(*canvas->Find("Taught")));
}

TEST_F(Ui, APressDoesNotClickOnceItHasLeftOrFocusIsLostOrThePanelCloses) {
    Show(R"("Ok": {"Rect": {}, "Image": {}, "Button": {}, "PanelAnimator": {}})");
    CountClicksOf("Ok");
    const Vec2 middle = CenterOf("Ok");
    // The button is 50 pixels wide, so the finger is well outside when it lifts.
    Drag(*this, middle, middle + 100.0f);

    InputFeed::Press(middle);
    // Drops the press, so the release that follows has nothing to complete.
    InputFeed::CancelAll();
    InputFeed::Release(middle);
    Step(4);

    At<PanelAnimator>("Ok")->PlayOutro();
    Tap(*this, middle);
    EXPECT_EQ(clicks, 0);
    At<PanelAnimator>("Ok")->PlayIntro();
    Tap(*this, middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AWorldCanvasIsHitWhereItsCameraSeesIt) {
    const Ref<Camera> camera =
        Make(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": {}})")->Get<Camera>();
    canvas = Make(
        R"({"position": [2, 0, 0], "scale": 0.01, "Canvas": {"inWorld": true}, "Rect": {}, "Image": {}, "Button": {}})");
    CountClicksOf(".");
    // The canvas is 100 * 0.01 = 1 unit wide around x = 2, so the origin misses it, while (2.4,
    // 0.4) lies just inside a corner.
    Tap(*this, Vec2(camera->WorldToScreen({0, 0, 0})));
    EXPECT_EQ(clicks, 0);
    Tap(*this, Vec2(camera->WorldToScreen({2.4f, 0.4f, 0})));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AGroupKeepsOneToggleChecked) {
    Show(R"("Bar": {"ToggleGroup": {}, "children": {
              "A": {"Rect": {}, "Image": {}, "Toggle": {"group": "..", "checked": true}},
              "B": {"Rect": {"at": [200, 0]}, "Image": {}, "Toggle": {"group": ".."}}}})");
    std::vector<std::string> heard;
    for (const std::string name : {"A", "B"}) {
        // The name is copied because it dies with its turn of the loop, while heard outlives the
        // taps.
        At<Toggle>("Bar/" + name)->onValueChanged.Add(this, [&heard, name](bool on) {
            heard.push_back(name + (on ? "+" : "-"));
        });
    }
    Tap(*this, canvas->Find("Bar/B"));
    Tap(*this, canvas->Find("Bar/B"));
    // The old choice is reported before the new one, and the second tap on B changes nothing,
    // since the group does not let its checked toggle go.
    EXPECT_THAT(heard, ElementsAre("A-", "B+"));
}

TEST_F(Ui, ASliderFollowsTheFingerAndItsRange) {
    Show(
        R"("Bar": {"extends": "templates/ui/bar", "Rect": {"size": 414}, "Slider": {"interactable": true, "maxValue": 8}})");
    Drag(*this, {270, 480}, {320, 100});
    // The finger ends 50 pixels, or 100 units, right of the middle. On a track of 400 units that
    // is 300 / 400 of the range, and 0.75 * 8 = 6. Its long way down does not matter.
    EXPECT_FLOAT_EQ(At<Slider>("Bar")->Value(), 6);
    At<Slider>("Bar")->SetMaxValue(24);
    // The value stays 6 when the range grows, so the fill drops to 6 / 24 of 400 = 100.
    EXPECT_THAT(At("Bar/Track/Fill")->Size(), IsAt(100, 400));
}

TEST_F(Ui, AListScrollsGlidesAndSpringsBackWhileTheGameIsPaused) {
    Show(R"("List": {"extends": "templates/ui/scroll_list", "children": {"Content": {"children": {
              "Row": {"Rect": {"size": [800, 3952]}, "Image": {}, "Button": {}}}}}})");
    CountClicksOf("List/Content/Row");
    Time::SetScale(0);
    const auto scrolled = [this] { return At("List/Content")->AnchoredPosition().y; };

    Drag(*this, {270, 300}, {270, 600}, 20);
    EXPECT_EQ(clicks, 0);
    // 300 pixels of drag are 600 units. The row under the finger is a button, yet a drag must not
    // click it.
    EXPECT_NEAR(scrolled(), 600, 60);
    Wait(3);
    EXPECT_GT(scrolled(), 900);

    // A normalized y of 1 is the top and 0 the bottom, the reverse of the scrolled distance.
    At<ScrollView>("List")->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(scrolled(), 0);
    InputFeed::Move({270, 480});
    InputFeed::TurnWheel(-100);
    Step();
    // The wheel stops exactly at the end of the content, whereas a drag may pull past it and
    // springs back once let go.
    EXPECT_FLOAT_EQ(scrolled(), 3000);

    Drag(*this, {270, 300}, {270, 700});
    EXPECT_GT(scrolled(), 3020);
    Wait(1);
    EXPECT_FLOAT_EQ(scrolled(), 3000);
    EXPECT_EQ(At<ScrollView>("List")->NormalizedPosition().y, 0);
}

TEST_F(Ui, AnInterruptedOutroMakesNoCallAndThePartsEndAtRest) {
    Show(
        R"("Popup": {"PanelAnimator": {"parts": [{"object": "Panel", "scale": 0, "offset": [0, -500], "fade": true, "delay": 0.1}]},
                      "children": {"Panel": {"scale": 2, "Rect": {"at": [0, 40]}, "Image": {"color": "ink@0.5"}}}})");
    Time::SetScale(0);
    PanelAnimator& animator = *At<PanelAnimator>("Popup");
    std::string calls;
    animator.PlayOutro([&] { calls += "out"; });
    Step(4);
    // The intro cuts in after four frames of the outro, whose callback must then be dropped. The
    // panel has to end at its laid-out place, scale 2 and alpha 0.5, not at the half-way values
    // the intro found. Scale 0 above shows that the animator does not wait for game time.
    animator.PlayIntro([&] { calls += "in"; });
    Wait(animator.IntroDuration() + 0.05f);
    EXPECT_EQ(calls, "in");
    EXPECT_THAT(At("Popup/Panel")->AnchoredPosition(), IsAt(0, 40));
    EXPECT_FLOAT_EQ(canvas->Find("Popup/Panel")->LocalScale().x, 2);
    EXPECT_FLOAT_EQ(At<Image>("Popup/Panel")->color.a, 0.5f);
}

TEST_F(Ui, FaultyLayoutsAndSpritesAreRefusedByName) {
    // The SVG holds a bracket followed by a quote, which would end a plain raw string, hence the
    // svg delimiter.
    AddFile("sprites/odd.svg", R"svg(<svg width="8" height="8"><rect fill="var(--mauvish)"/></svg>)svg");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Image": {}})", "needs a Rect"},
        {R"({"Rect": {"anchor": "Middle"}})", "anchor"},
        {R"({"Rect": {}, "Image": {"sprite": "sprites/odd.svg"}})", "mauvish"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Make(fault.first); }, testing::ThrowsMessage<AssetError>(HasSubstr(fault.second)));
    }
}

struct Display {
    int width, height;
    bool drawn;

    // Names both the test and its picture file, so it keeps to characters that a test name allows.
    // The suffix tells apart the two displays of 540 x 960, as names in a suite must differ.
    friend std::ostream& operator<<(std::ostream& out, Display display) {
        return out << display.width << "x" << display.height << (display.drawn ? "" : "_unseen");
    }
};

/// Set OMBREVALE_SHOTS to a folder to keep the pictures.
class Gallery : public Ui, public testing::WithParamInterface<Display> {
protected:
    Gallery() {
        // The size is set before the scene loads, so the scene is laid out for this display from
        // the start.
        Viewport::SetSize({GetParam().width, GetParam().height});
        if (GetParam().drawn) renderer.emplace(GetParam().width, GetParam().height);
        LoadScene("Gallery");
        canvas = Scenes::FindObject("Gallery");
    }
    // Members of this class die before those of its bases. Without the reset the renderer would go
    // first, while the world's objects still exist.
    ~Gallery() override { world.reset(); }

    /// The colours that the picture has at those pixels are those expected.
    void ExpectPicture(const std::string& name, std::initializer_list<std::pair<Vec2, Color>> samples) {
        // Without a renderer the picture checks are skipped, and the rest of the test runs
        // unchanged.
        if (!renderer) return;
        const engine::Picture picture = renderer->Capture();
        if (const char* folder = std::getenv("OMBREVALE_SHOTS")) {
            picture.Save(fmt::format("{}/{}_{}.png", folder, name, testing::PrintToString(GetParam())));
        }
        for (const auto& [point, expected] : samples) {
            const Color seen = picture.At(point);
            EXPECT_LT(glm::length(Vec3(seen.r - expected.r, seen.g - expected.g, seen.b - expected.b)), 0.05f)
                << name << " at " << point.x << ", " << point.y;
        }
    }
    // Shares run from the lower left corner, 0 to 1 across the area. Values beyond that reach
    // outside: -0.04 is just under the lower edge.
    Vec2 PointOn(std::string_view path, Vec2 shares) const {
        const Area area = At(path)->ScreenArea();
        return area.min + area.Size() * shares;
    }

    std::optional<engine::OffscreenRenderer> renderer;
};

TEST_P(Gallery, IsWholeAndAnswersAlikeWithAndWithoutAPicture) {
    const Color green{0.38f, 0.82f, 0.25f}, cream{1, 0.96f, 0.89f}, navy{0.18f, 0.25f, 0.53f};
    const Color dimmedSky{0.15f, 0.24f, 0.51f};
    for (const Ref<Rect>& rect : canvas->GetAllInChildren<Rect>()) {
        // What lies in a clip area may stick out of the screen, as a long list does.
        if (rect->Owner().GetInParents<ClipArea>()) continue;
        const Area area = rect->ScreenArea();
        // One pixel of slack on each side allows for rounding. The extra brackets keep the commas
        // inside the braces from splitting the macro's arguments.
        EXPECT_TRUE((Area{Vec2(-1), Viewport::Size() + 1.0f}.Contains(area.min))) << rect->Owner().Path();
        EXPECT_TRUE((Area{Vec2(-1), Viewport::Size() + 1.0f}.Contains(area.max))) << rect->Owner().Path();
    }
    Wait(2.1f);
    const Vec2 playFace = PointOn("Play", {0.15f, 0.3f});
    const Vec2 belowList = PointOn("Panel/List", {0.2f, -0.04f});
    ExpectPicture("gallery", {{playFace, green}, {belowList, cream}, {PointOn("Bar", {0.9f, 0.5f}), navy}});

    CountClicksOf("Play");
    canvas->Find("Lesson")->SetActive(true);
    Tap(*this, CenterOf("Toggle"));
    Tap(*this, CenterOf("Play"));
    EXPECT_TRUE(At<Toggle>("Toggle")->IsChecked());
    EXPECT_EQ(clicks, 1);
    Wait(0.2f);
    ExpectPicture("lesson", {{playFace, green}, {Vec2(2), dimmedSky}});

    canvas->Find("Lesson")->SetActive(false);
    canvas->Find("Popup")->SetActive(true);
    Wait(0.5f);
    // The open popup must cover Play while its own close button can still be tapped.
    EXPECT_FALSE(engine::TapPointOf(*canvas->Find("Play")));
    EXPECT_TRUE(engine::TapPointOf(*canvas->Find("Popup/Panel/Close")));
    ExpectPicture("popup", {{PointOn("Popup/Panel", {0.2f, 0.5f}), cream}, {Vec2(2), dimmedSky}});
}

INSTANTIATE_TEST_SUITE_P(Ui, Gallery,
                         testing::Values(Display{540, 960, false}, Display{540, 960, true}, Display{1080, 1920, true},
                                         Display{768, 1024, true}),
                         testing::PrintToStringParamName());

TEST(DistanceField, IsTrueToAFractionOfAPixel) {
    constexpr int WIDTH = 64, PIXELS = WIDTH * 56;
    // The exact answer: positive inside a disc of radius 14.3 and negative outside. The centre
    // lies off the pixel grid, so the rim crosses pixels at many different fractions.
    const auto depthInDisc = [](int i) {
        return 14.3f - glm::distance(Vec2(i % WIDTH, i / WIDTH), Vec2(30.4f, 27.7f));
    };
    std::vector<float> coverage(PIXELS);
    // A pixel whose centre is on the rim is half covered, and one 0.2 inside gets 0.7. From half a
    // pixel away coverage is a flat 0 or 1, so the depths further off must be worked out from the
    // rim.
    for (int i = 0; i < PIXELS; ++i) coverage[i] = Clamp01(depthInDisc(i) + 0.5f);
    const std::vector<float> depths = engine::DepthsInside(coverage, WIDTH);
    // ASSERT stops at the first miss instead of reporting up to 3584 pixels.
    for (int i = 0; i < PIXELS; ++i) ASSERT_NEAR(depths[i], depthInDisc(i), 0.4) << "pixel " << i;
}

}  // namespace
