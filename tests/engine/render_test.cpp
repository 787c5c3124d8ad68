/*
 * Checks cameras, shapes, models, clips, particles and finished pictures, the last through an
 * offscreen renderer. Most scenes are JSON made through TestWorld, stepped for a set time and then
 * compared by position, count or pixel colour. Component types declared here are added to
 * KnownTypes before the JSON that names them is read. Drawing captures a new picture for each
 * ColorAt, so changes show without a step.
 */
#include <cstdlib>

#include "engine/render/buried_faces.h"
#include "engine/render/screenshot.h"
#include "engine/render/shape.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/enum_names.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/time.h"
#include "support/test_world.h"

using namespace platform;
using testing::HasSubstr;

namespace {

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, Vec3(expected)) <= tolerance; }

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

using Cameras = TestWorld;

TEST_F(Cameras, ConvertBothWaysAndKeepTheNineBySixteenPictureWholeOnEveryScreen) {
    Make(R"({"position": [1, 20, -14], "rotation": [55, 10, 0], "Camera": {}})");
    const Ref<Camera> camera = Camera::Main();
    const Vec3 point{6, 0, 3};
    // Taken before the size changes, as the yardstick: the point's offset from the centre as a
    // share of the picture's width. At 768 by 1024 the 9:16 picture is min(768, 576) = 576 wide,
    // at 450 by 1050 it is 450.
    const float across = camera->WorldToViewport(point).x - 0.5f;
    for (const Vec2& size : {Vec2(540, 960), Vec2(768, 1024), Vec2(450, 1050)}) {
        Viewport::SetSize(size);
        const Vec3 screen = camera->WorldToScreen(point);
        EXPECT_NEAR((screen.x - size.x / 2) / std::min(size.x, size.y * 9 / 16), across, 1e-5);
        EXPECT_THAT(camera->ScreenToWorld(screen), IsNear(point, 1e-3));
        const Ray ray = camera->ScreenRay(screen);
        // The point lies on the ground, so the ray is followed to where it crosses y = 0.
        EXPECT_THAT(ray.At(-ray.origin.y / ray.direction.y), IsNear(point, 1e-3));
    }
    EXPECT_LT(camera->WorldToScreen({0, 40, -40}).z, 0);
    // A window wider than 3:4 or narrower than 3:7 is not filled. 1600 by 800 gets 600 by 800 in
    // the middle, which starts at x = 500, and 300 by 1000 gets 300 by 700.
    EXPECT_EQ(Viewport::FitInto({1600, 800}).min, Vec2(500, 0));
    EXPECT_EQ(Viewport::FitInto({300, 1000}).Size(), Vec2(300, 700));
}

TEST_F(Cameras, JumpToTheFirstVirtualCameraAndGlideToTheNext) {
    const Ref<Object> camera = Make(R"({"Camera": {}})");
    Make(R"({"position": [0, 10, 0], "VirtualCamera": {}})");
    Step();
    EXPECT_EQ(camera->Position(), Vec3(0, 10, 0));

    // This camera with priority 1 must not take over. The next one ranks level with the first and
    // is newer, so the view glides to it and is half way, at z = 20, after half of its 1 s blend.
    Make(R"({"position": [50, 0, 0], "VirtualCamera": {"priority": 1}})");
    const Ref<Object> next = Make(R"({"position": [0, 10, 40], "VirtualCamera": {"blendSeconds": 1}})");
    Wait(0.5f);
    EXPECT_THAT(camera->Position(), IsNear(Vec3(0, 10, 20), 1.5));
    Wait(0.6f);
    EXPECT_EQ(camera->Position(), Vec3(0, 10, 40));

    Destroy(next);
    Wait(1.5f);
    EXPECT_EQ(camera->Position(), Vec3(0, 10, 0));
}

struct Lookout : Component, VisibilityListener {
    void BecameVisible() override { seen += '+'; }
    void BecameInvisible() override { seen += '-'; }

    std::string seen;
};

TEST_F(Cameras, TellListenersWhatComesIntoViewWithoutAWindow) {
    KnownTypes().Add<Lookout>();
    Make(R"({"Camera": {}})");
    const Ref<Object> plane = Make(R"({"ModelRenderer": {"model": "models/people/person"}, "Lookout": {}})");
    // Out, in, still in, out, in: the move to x = 1 writes nothing. Switching the object off
    // counts as leaving view and adds the last '-' without another frame.
    for (const float x : {-20.f, 0.f, 1.f, 20.f, 0.f}) {
        plane->SetPosition({x, 0, 10});
        Step();
    }
    plane->SetActive(false);
    EXPECT_EQ(plane->Get<Lookout>()->seen, "+-+-");
}

TEST(Shapes, AreClosedAndFaceOutward) {
    using Kind = engine::Shape::Kind;
    // Sizes are full extents. A capsule 3 high and 2 wide is a cylinder 1 long and a ball of
    // radius 1: PI + 4 * PI / 3 = 7 * PI / 3. A cylinder with taper 0 is a cone; with 4 sides its
    // base is a square of diagonal 2 and area 2, times 3 is 6. The torus has radii 2 and 1.
    const std::pair<engine::Shape, float> volumes[] = {
        {{Kind::Box, {1, 2, 3}}, 6},
        {{.kind = Kind::Box, .size = Vec3(2), .round = 1}, 4 * PI / 3},
        {{Kind::Sphere, {2, 4, 2}}, 8 * PI / 3},
        {{Kind::Dome, {2, 1, 2}}, 2 * PI / 3},
        {{Kind::Capsule, {2, 3, 2}}, 7 * PI / 3},
        {{.kind = Kind::Cylinder, .size = {2, 3, 2}, .taper = Vec2(0)}, PI},
        {{.kind = Kind::Cylinder, .size = {2, 3, 2}, .sides = 4}, 6},
        {{Kind::Torus, {6, 2, 6}}, 4 * PI * PI},
        {{Kind::Roof, {2, 1, 3}}, 3},
        {{Kind::Outline, Vec3(1), {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}}, 3},
    };
    for (const auto& [shape, expected] : volumes) {
        const engine::Surface surface = Tessellate(shape, 0.001f);
        // The sum below adds signed tetrahedra from the origin to each triangle. Moving the points
        // away by (3, 4, 5) makes no difference to a closed surface but shows up a hole, and
        // triangles that face inward count as negative.
        const auto corner = [&](std::size_t i) { return surface.points[surface.corners[i]].position + Vec3(3, 4, 5); };
        float volume = 0;
        for (std::size_t i = 0; i < surface.corners.size(); i += 3) {
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
        // Flat triangles fall a little short of a round shape, hence the 2 percent.
        EXPECT_NEAR(volume, expected, expected * 0.02) << NameOf(shape.kind);
    }
}

using Models = TestWorld;

TEST_F(Models, MirrorRepeatAndIncludeTheirParts) {
    AddFile("models/post.json", R"({"type": "Model", "parts": {"post": {"box": [1, 2, 1], "on": 0}}})");
    // The post at x = 3 spans 2.5 to 3.5 and its mirror image -3.5 to -2.5. Three copies 2 m apart
    // stand at z = 0, 2 and 4, so the bounds run from -0.5 to 4.5.
    const Bounds bounds = MakeAsset<Model>(R"({"type": "Model", "parts": {"fence": {"model": "models/post",
        "at": [3, 0, 0], "mirror": "x", "repeat": [{"count": 3, "step": [0, 0, 2]}]}}})")
                              ->LocalBounds();
    EXPECT_THAT(bounds.min, IsNear(Vec3(-3.5, 0, -0.5), 1e-4));
    EXPECT_THAT(bounds.max, IsNear(Vec3(3.5, 2, 4.5), 1e-4));
}

TEST_F(Models, AreRefusedWithTheirFault) {
    // Each pair holds a faulty body and a piece of the message it must raise. Two parts that are
    // each other's parent have to be reported, not followed for ever.
    const std::pair<std::string, std::string> faults[] = {
        {R"("parts": {"a": {"box": 1, "sphere": 1}})", "second shape"},
        {R"("parts": {"a": {"box": [1, 0, 1]}})", "at least 0.001"},
        {R"("parts": {"a": {"box": 1, "color": "$coat"}})", "no colour \"coat\""},
        {R"("parts": {"a": {"box": 1, "parent": "b"}})", "no parent \"b\""},
        {R"("parts": {"a": {"parent": "b"}, "b": {"parent": "a"}})", "its own parent"},
        {R"("parts": {"a": {}}, "clips": {"Idle": {"parts": {"b": {}}}})", "no part \"b\""},
        {R"("parts": {"a": {}}, "clips": {"Idle": {"parts": {"a": {"keys": [0], "move": [0, 1]}}}})", "as many"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { MakeAsset<Model>(R"({"type": "Model", )" + fault.first + "}"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(fault.second)));
    }
}

// Keeps root motion on only while a state it is listed for is running, so leaving has to undo what
// entering did.
struct Doorman : StateBehaviour {
    void StateEntered(Animator& animator) override { animator.rootMotion = true; }
    void StateLeft(Animator& animator) override { animator.rootMotion = false; }
};

class Animation : public TestWorld {
public:
    Animation() {
        // Rise lifts the car evenly from 0 to 4 m and doesn't loop, so the height tells how far
        // the clip has run. Drive moves by travel and not by a part.
        AddFile("models/lift.json", R"({"type": "Model", "parts": {"car": {"box": 1}}, "clips": {
            "Idle": {},
            "Rise": {"loop": false, "events": {"Top": 0.9}, "parts": {"car": {"move": [0, [0, 4, 0]], "ease": "Linear"}}},
            "Drive": {"travel": [0, 0, 2]}}})");
    }
};

TEST_F(Animation, ClipsFadePauseRestartAndRaiseTheirEvents) {
    const Ref<Object> lift = Make(R"({"ModelRenderer": {"model": "models/lift"}, "ClipPlayer": {},
        "children": {"Rider": {"PartFollower": {"part": "car"}, "BlobShadow": {}}}})");
    const Ref<ClipPlayer> player = lift->Get<ClipPlayer>();
    const auto height = [&] {
        // Called by hand so that the rider is at the car's present height when it is read.
        lift->Child(0)->Get<PartFollower>()->Follow();
        return lift->Child(0)->Position().y;
    };
    int arrivals = 0;
    player->events["Top"].Add(this, [&] { ++arrivals; });
    EXPECT_EQ(player->CurrentClip(), "Idle");

    player->CrossFade("Rise", 0.5f);
    Step(15);
    // Rise has run for a quarter of a second and stands at 1 m. The 0.5 s fade from Idle, at 0 m,
    // is half done, which gives 0.5 m.
    EXPECT_NEAR(height(), 0.5, 0.01);
    player->Pause();
    Step(30);
    EXPECT_NEAR(height(), 0.5, 0.01);
    player->Resume();
    // Long past its end, the clip must hold its last pose and have raised Top once.
    Wait(3);
    EXPECT_NEAR(height(), 4, 0.01);
    EXPECT_EQ(arrivals, 1);

    player->Restart();
    // Restart runs Rise from the beginning with no fade, so half a second gives half of the 4 m.
    Step(30);
    EXPECT_NEAR(height(), 2, 0.01);
}

TEST_F(Animation, AnAnimatorFollowsItsGraph) {
    KnownTypes().Add<Doorman>();
    // The transition to Climb names no "from" and is taken here out of Drive. At speed 2 Rise
    // lasts half a second, and "after": 1 waits for one full run of it.
    const Ref<Object> lift = Make(R"({"ModelRenderer": {"model": "models/lift"}, "Doorman": {"states": ["Drive"]},
        "Animator": {"graph": {"parameters": {"Speed": "Float", "Up": "Trigger"},
            "states": {"Idle": {}, "Drive": {}, "Climb": {"clip": "Rise", "speed": 2}},
            "transitions": [{"to": "Climb", "when": ["Up"]}, {"from": "Climb", "to": "Idle", "after": 1},
                            {"from": "Idle", "to": "Drive", "when": ["Speed > 0.1", "!Up"]}]}}})");
    const Ref<Animator> animator = lift->Get<Animator>();
    animator->SetFloat("Speed", 1);
    Step(60);
    EXPECT_NEAR(lift->Position().z, 2, 0.01);

    animator->SetTrigger("Up");
    // Otherwise Idle would pass straight on to Drive once the climb is over.
    animator->SetFloat("Speed", 0);
    Wait(0.4f);
    EXPECT_EQ(animator->CurrentState(), "Climb");
    EXPECT_FALSE(animator->rootMotion);
    // The climb has run 0.4 s of its 0.5 s. A whole second with the animator stopped adds nothing,
    // and 0.3 s more ends it.
    animator->speed = 0;
    Wait(1);
    EXPECT_EQ(animator->CurrentState(), "Climb");
    animator->speed = 1;
    Wait(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->HasParameter("Death"));
}

using Particles = TestWorld;

TEST_F(Particles, KeepTheirScheduleAndLeaveTheGamesGeneratorAlone) {
    // A copy of the generator's state. If it is still equal later on, the effect has drawn no
    // numbers from the game's own.
    const Generator before = Random();
    const auto effect =
        Make(R"({"ParticleEffect": {"bursts": [{"count": 5}], "rate": 10, "life": 2}})")->Get<ParticleEffect>();
    Wait(1.2f);
    // 5 from the burst and 10 from one second at rate 10. Emission is then over, but the effect
    // plays on until the last particle has lived its 2 s, at about 3 s.
    EXPECT_NEAR(effect->ParticleCount(), 15, 1);
    EXPECT_FALSE(effect->IsEmitting());
    EXPECT_TRUE(effect->IsPlaying());
    Wait(2);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_EQ(Random(), before);

    // With time stopped even the opening burst has to wait, until unscaled lets the effect run
    // regardless.
    Time::SetScale(0);
    effect->Restart();
    Step(2);
    EXPECT_EQ(effect->ParticleCount(), 0);
    effect->unscaled = true;
    Step();
    EXPECT_EQ(effect->ParticleCount(), 5);
}

TEST_F(Particles, AreCaughtByAForceFieldOnceItReachesThem) {
    const Ref<Object> coins = Make(R"({"scale": 100,
        "ParticleEffect": {"bursts": [{"count": 20}], "life": 30, "drag": 3, "forceFields": ["Purse"]},
        "children": {"Purse": {"position": [4, 8, 0], "ForceField": {"endRange": 0}}}})");
    Wait(2);
    EXPECT_EQ(coins->Get<ParticleEffect>()->ParticleCount(), 20);
    // A range of 0 catches nothing. Once it is 30 the coins are gone within 2 s, long before their
    // life of 30 s is up, so it is the field that takes them.
    coins->Child(0)->Get<ForceField>()->endRange = 30;
    Wait(2);
    EXPECT_EQ(coins->Get<ParticleEffect>()->ParticleCount(), 0);
}

class Drawing : public TestWorld {
public:
    Vec3 ColorAt(Vec3 point) { return Rgb(renderer.Capture().At(Camera::Main()->WorldToScreen(point))); }

    /// Set OMBREVALE_SHOTS to a folder to keep the pictures.
    engine::Picture Take(const std::string& name) {
        engine::Picture picture = renderer.Capture();
        if (const char* folder = std::getenv("OMBREVALE_SHOTS")) picture.Save(fmt::format("{}/{}.png", folder, name));
        return picture;
    }

    engine::OffscreenRenderer renderer{135, 240};
};

TEST_F(Drawing, ShowsTintFlashShadowAndLayers) {
    Make(
        R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"background": "white", "layers": ["Default"]}})");
    // The light falls at 45 degrees towards +x. The block is 2 m high and covers x from -1 to 1,
    // so its shadow lies from 1 to 3 and the other side stays white.
    Make(R"({"rotation": [45, 90, 0], "Light": {"shadowStrength": 0.5}})");
    const Ref<Object> block = Make(R"({"ModelRenderer": {"model": {"parts": {"block": {"box": 2, "on": 0}}},
        "colors": {"_BaseColor": "#00ff00", "_DamageColor": "#ff0000"}}})");
    EXPECT_THAT(ColorAt({0, 2, 0}), IsNear(Vec3(0, 1, 0), 0.05));
    EXPECT_LT(ColorAt({2, 0, 0}).g, 0.7);
    EXPECT_EQ(ColorAt({-2, 0, 0}), Vec3(1));

    block->Get<ModelRenderer>()->properties.SetFloat("_DamageColorAmount", 1);
    // The block now covers x from -5 to -3, and its shadow falls on -2, which was white before.
    block->SetPosition({-4, 0, 0});
    EXPECT_THAT(ColorAt({-4, 2, 0}), IsNear(Vec3(1, 0, 0), 0.05));
    EXPECT_LT(ColorAt({-2, 0, 0}).g, 0.7);

    // The camera draws the Default layer alone, so the block has to vanish.
    block->layer = Layer::Scenery;
    EXPECT_EQ(ColorAt({-4, 2, 0}), Vec3(1));
}

TEST_F(Drawing, ShowsModelsInsideACanvasInTheirTurnClippedAndFaded) {
    AddFile("models/lamp.json",
            R"({"type": "Model", "parts": {"lamp": {"box": 1, "color": "#00ff00", "glow": true}}})");
    Make(R"({"layer": "UI", "Canvas": {}, "children": {
        "Behind": {"Rect": {"anchor": "Fill"}, "Image": {"color": "black"}},
        "Window": {"Rect": {"size": [400, 1000]}, "ClipArea": {}, "CanvasGroup": {"alpha": 0.5}, "children": {
            "Lamp": {"scale": 800, "ModelRenderer": {"model": "models/lamp"}}}},
        "InFront": {"Rect": {"at": [0, 300], "size": 100}, "Image": {"color": "#ff0000"}},
        "Icon": {"Rect": {"at": [0, -700], "size": 300}, "Image": {"sprite": {"model": "models/lamp"}}}}})");
    Step();
    const engine::Picture picture = renderer.Capture();
    // Canvas units are counted from the middle of 1080 by 1920, and the picture is an eighth of
    // that size: (0, 300) is read at pixel (67.5, 157.5).
    const auto at = [&](float x, float y) { return Rgb(picture.At((Vec2(x, y) + Vec2(540, 960)) / 8.0f)); };
    // The lamp is 800 wide, but Window clips it at x = 200, so 300 shows the black behind.
    // Window's alpha of 0.5 halves its green over black. At y = 450 the lamp has ended at 400, and
    // at 300 InFront covers it because it comes later.
    EXPECT_THAT(at(0, 0), IsNear(Vec3(0, 0.5, 0), 0.05));
    EXPECT_EQ(at(300, 0), Vec3(0));
    EXPECT_EQ(at(0, 450), Vec3(0));
    EXPECT_EQ(at(0, 300), Vec3(1, 0, 0));
    EXPECT_THAT(at(0, -700), IsNear(Vec3(0, 1, 0), 0.05));
}

TEST_F(Drawing, TheShowcaseHasEveryFigureAndWidgetAtEverySize) {
    LoadScene("Showcase");
    std::vector<Ref<Object>> figures;
    for (int i = 0; i < 150; ++i) {
        const bool officer = i < 30;
        figures.push_back(
            Make(fmt::format(R"({{"ModelRenderer": {{"model": "{}"}}, "ClipPlayer": {{}}, "BlobShadow": {{}}}})",
                             officer ? "models/showcase#officer" : "models/people/person")));
        // Rows of ten by whole-number division. The 30 officers fill z = -4 to -1.6, and the
        // others start at 0.6 and are turned to face them.
        figures.back()->SetPosition(Vec3(i % 10, 0, i / 10) * Vec3(0.9f, 0, 1.2f) - Vec3(4, 0, officer ? 4 : 3));
        figures.back()->SetRotation(Euler(0, officer ? 0 : 180, 0));
        figures.back()->Get<ClipPlayer>()->Play(officer ? "Victory" : "Moving");
        // Starts each figure at its own point of the clip, so they don't move in step.
        figures.back()->Get<ClipPlayer>()->Advance(Random().Fraction());
    }
    Scenes::Load("Gallery", LoadMode::Additive);
    Step(2);
    const Ref<Object> gallery = Scenes::FindObject("Gallery");
    gallery->Find("Backdrop")->SetActive(false);
    Make(R"({"layer": "UI", "position": [-410, -460, 0], "rotation": [0, 160, 0], "scale": 180,
        "ModelRenderer": {"model": "models/showcase#officer"}, "ClipPlayer": {"startClip": "Victory"}})",
         gallery);

    for (const Vec2& size : {Vec2(540, 960), Vec2(1080, 1920), Vec2(768, 1024)}) {
        Viewport::SetSize(size);
        // The gallery would cover the figures that are looked for in the street picture.
        gallery->SetActive(false);
        Wait(0.6f);
        const engine::Picture street = Take(fmt::format("street_{}", size.x));
        const auto at = [&](Vec3 point) { return Rgb(street.At(Camera::Main()->WorldToScreen(point))); };
        for (const Ref<Object>& figure : figures) {
            // A figure that isn't drawn would show the ground's colour, as found at a bare spot
            // beside the crowd.
            EXPECT_THAT(at(figure->ToWorld({0, 0.9f, 0})), testing::Not(IsNear(at({4.5f, 0, -6.5f}), 0.02)));
        }
        gallery->SetActive(true);
        Step();
        const engine::Picture whole = Take(fmt::format("showcase_{}", size.x));
        // The renderer was made for 135 by 240, and its pictures have to follow the viewport's
        // size.
        EXPECT_EQ(Vec2(whole.width, whole.height), size);
        EXPECT_NE(whole.At(size * Vec2(0.5f, 0.2f)), street.At(size * Vec2(0.5f, 0.2f)));
    }
}

TEST(BuriedFaces, GoOnlyWhenNothingCanBringThemToLight) {
    const auto box = [](float size, float x) {
        engine::Surface surface = Tessellate(engine::Shape{.size = Vec3(size)}, 0.01f);
        for (auto& point : surface.points) point.position.x += x;
        return surface;
    };
    const auto trianglesLeft = [&](const engine::Hull& inner, bool outerHides = true) {
        std::array hulls{engine::Hull{box(2, 0), 0, outerHides}, inner};
        DropBuriedFaces(hulls);
        // The outer box must keep its 12 triangles, 36 corners, in each case.
        EXPECT_EQ(hulls[0].surface.corners.size(), 36u);
        return hulls[1].surface.corners.size() / 3;
    };
    EXPECT_EQ(trianglesLeft({box(1, 0), 0, true}), 0u);
    // This box spans 0.5 to 1.5 and the outer one ends at 1. Only the face at 0.5 lies wholly
    // inside, so 2 of 12 triangles go; faces that are partly out stay whole.
    EXPECT_EQ(trianglesLeft({box(1, 1), 0, true}), 10u) << "half out";
    EXPECT_EQ(trianglesLeft({box(2, 0), 0, true}), 12u) << "flush";
    // Just as deep inside as the first box, but another bone can carry it out into view.
    EXPECT_EQ(trianglesLeft({box(1, 0), 1, true}), 12u) << "on another bone";
    EXPECT_EQ(trianglesLeft({box(1, 0), 0, true}, false), 12u) << "under glass";
}

}  // namespace
