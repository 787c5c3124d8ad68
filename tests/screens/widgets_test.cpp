/*
 * Checks small screen parts one at a time, without the game scene. Most tests build an object from
 * inline JSON, drive it by direct calls, let time pass with Step or Wait and then read its
 * components. Some set the time scale to 0 to show that a part works while the game is paused.
 */
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/rendering.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "screens/effects/particle_magnet.h"
#include "screens/effects/thunder_light.h"
#include "screens/effects/ui_image_fill_tweener.h"
#include "screens/framework/ui_smooth_int.h"
#include "screens/hud/juicy_slider.h"
#include "screens/loading/loading_screen.h"
#include "screens/widgets/popup_info.h"
#include "screens/widgets/rotate_pad.h"
#include "screens/widgets/save_notice.h"
#include "screens/widgets/ui_int_slider.h"
#include "support/test_world.h"

using namespace Vostrel;

namespace {

using Widgets = TestWorld;

TEST_F(Widgets, ACounterEndsOnItsTargetEvenWhilePaused) {
    const Ref<Object> object = Make(R"({"Rect": {}, "Label": {}, "UISmoothInt": {}})");
    const Ref<UISmoothInt> counter = object->Get<UISmoothInt>();
    const std::string& text = object->Get<Label>()->text;
    Time::SetScale(0);
    counter->Value = 3;
    Step();
    EXPECT_EQ(text, "3");

    counter->Prefix = "+";
    // Runs the same targets at two frame lengths, since the counter must arrive within 4 seconds
    // at either: at 1/240 that is 960 steps. The list ends at 0, so the second round counts up
    // from there.
    for (const float frame : {FRAME, 1.0f / 240}) {
        for (const auto& [target, shown] :
             {std::pair{600.0, "+600"}, {594.0, "+594"}, {2.5e7, "+25M"}, {4e16, "+40Q"}, {0.0, "+0"}}) {
            counter->Value = target;
            Step();
            EXPECT_NE(text, shown);
            Step(RoundToInt(4 / frame), frame);
            EXPECT_EQ(text, shown);
        }
    }
}

TEST_F(Widgets, TheLoadingOverlayCallsBackAndThenFadesOut) {
    const Ref<Object> overlay = Make(R"({"extends": "templates/screens/loading"})");
    // A second overlay has to remove itself and leave the first as the instance.
    const Ref<Object> second = Make(R"({"extends": "templates/screens/loading"})");
    const Ref<LoadingScreen> loading = LoadingScreen::Instance();
    float calledAt = 0, completedAt = 0;
    loading->OnLoadingScreenComplete.Add(this, [&] { completedAt = Time::Now(); });
    loading->TryLoadScreen(3, [&] { calledAt = Time::Now(); });

    // The caption changes every 0.3 seconds and is read halfway through each stretch, at 0.15,
    // 0.45 and so on, clear of the changes.
    for (const char* caption : {"加载中", "加载中.", "加载中..", "加载中...", "加载中"}) {
        Wait(0.15f);
        EXPECT_EQ(overlay->GetInChildren<Label>()->text, caption);
        Wait(0.15f);
    }
    Wait(3);
    EXPECT_FALSE(second);
    EXPECT_NEAR(calledAt, 3, 0.05);
    // Half a second after the callback, which is the time the fade takes.
    EXPECT_NEAR(completedAt, 3.5, 0.07);
    EXPECT_FALSE(overlay->Find("Screen")->IsActive());
}

TEST_F(Widgets, AToastShowsOneMessageAndGoes) {
    const Ref<Object> toast = Make(R"({"extends": "templates/screens/info_toast"})");
    toast->Get<PopupInfo>()->Show(PopupInfo::PopupInfoType::RVNotAvailable);
    // Replaces the message before it, so one label is left.
    toast->Get<PopupInfo>()->Show(PopupInfo::PopupInfoType::NotEnoughGems);
    Wait(0.5f);
    ASSERT_EQ(toast->GetAllInChildren<Label>().size(), 1u);
    EXPECT_TRUE(toast->Find("NotEnoughGems")->IsActiveInScene());
    Wait(1);
    EXPECT_FALSE(toast->IsActive());
}

// The home folder becomes ~ when it matches whole folder names, with or without a closing slash; a
// longer name that merely begins like it is left alone. A long path loses folders from the front,
// marked by three dots, but its last two folders stay even when they exceed the line.
TEST(SaveNotice, AFolderIsNamedShortlyButRecognisably) {
    for (const auto& [folder, home, shown] : {
             std::tuple{"/home/ann/.local/share/ombrevale", "/home/ann", "~/.local/share/ombrevale"},
             {"/home/ann/.local/share/ombrevale", "/home/ann/", "~/.local/share/ombrevale"},
             {"/home/annie/ombrevale", "/home/ann", "/home/annie/ombrevale"},
             {"/media/ann/a-rather-long-disk-name/saves/for/games/ombrevale", "", ".../saves/for/games/ombrevale"},
             {"/home/ann/Saved Games/a-rather-long-folder-name-for-games/ombrevale", "/home/ann",
              ".../a-rather-long-folder-name-for-games/ombrevale"},
             {"/a-single-folder-name-that-is-much-longer-than-a-line/ombrevale", "/",
              "/a-single-folder-name-that-is-much-longer-than-a-line/ombrevale"},
         }) {
        EXPECT_EQ(ShortFolderName(folder, home), shown) << folder;
    }
}

TEST_F(Widgets, ADragPadSpinsOnAndSurvivesAPause) {
    const Ref<Object> object =
        Make(R"({"RotatePad": {"pivot": "Pivot", "anglularFactor": 2}, "children": {"Pivot": {}}})");
    const Ref<RotatePad> pad = object->Get<RotatePad>();
    const auto angle = [&] { return EulerAngles(object->Child(0)->LocalRotation()).y; };
    PointerEvent swipe;
    swipe.delta = {10, 0};
    Step();
    pad->DragBegin(swipe);
    pad->DragEnd(swipe);
    EXPECT_NEAR(angle(), 210, 0.1);
    Step(10);
    EXPECT_LT(angle(), 180);
    // The swipe moved 10 units in one frame, which is 10 / FRAME; a lower velocity shows the spin
    // dying down.
    EXPECT_LT(pad->Velocity, 10 / FRAME);

    object->SetActive(false);
    object->SetActive(true);
    // At scale 0 the scaled frame time is 0, and a speed divided by it would not be finite. The
    // swipe must still give a definite angle.
    Time::SetScale(0);
    Step(2);
    pad->DragEnd(swipe);
    Step();
    EXPECT_NEAR(angle(), 215, 0.1);
}

TEST_F(Widgets, AJuicySliderEasesToItsClampedTarget) {
    const Ref<Object> bar = Make(R"({"extends": "templates/ui/bar", "JuicySlider":
        {"mainSlider": ".", "mainSliderFill": "Track/Fill", "sliderMaxValue": 3}})");
    const Ref<JuicySlider> juicy = bar->Get<JuicySlider>();
    Step();
    bool bumped = false;
    // Far more than sliderMaxValue allows, so the bar has to settle at 3. The callback comes while
    // the bar is still moving.
    juicy->AddValue(10, [&] { bumped = true; });
    Wait(0.5f);
    EXPECT_NEAR(bar->Get<Slider>()->Value(), 2, 0.05);
    EXPECT_TRUE(bumped);
    Wait(0.6f);
    EXPECT_EQ(bar->Get<Slider>()->Value(), 3);
    EXPECT_FALSE(juicy->IsValueChanging);
}

TEST_F(Widgets, DecorationsFollowTheCameraAndTheClock) {
    const Ref<Object> stage = Make(R"({"children": {
        "Eye": {"position": [0, 0, -10], "Camera": {}},
        "Line": {"position": [0, 2, 0]},
        "Row": {"DisableIfTooHigh": {"highThreshold": "../Line", "uiCam": "../Eye"}, "children": {"Item": {}}},
        "Billboard": {"position": [10, 0, -10], "LookAtCamera": {}},
        "Hopper": {"UIJumpEffect": {"bumpAmplitude": 3, "bumpSpeed": 1}},
        "Countdown": {"Rect": {}, "Label": {}, "Screen_Debug_Rewarded": {"TXT_timeLeft": "."}}}})");
    Wait(2.4f);
    // The camera is at x 0 and the billboard at x 10 with the same depth, so it points along +x,
    // away from the camera.
    EXPECT_NEAR(stage->Find("Billboard")->Forward().x, 1, 0.001f);
    EXPECT_GT(stage->Find("Hopper")->Position().y, 1);
    EXPECT_EQ(stage->Find("Countdown")->Get<Label>()->text, "Time left: 28s");
    // The line is at height 2. Row's child is switched off above it and must come back below it.
    for (const float height : {3.0f, 1.0f}) {
        stage->Find("Row")->SetPosition(UP * height);
        Step(2);
        EXPECT_EQ(stage->Find("Row/Item")->IsActive(), height < 2);
    }
}

TEST_F(Widgets, AStepBarLightsItsStepsUpToTheValue) {
    const Ref<Object> object = Make(R"({"UIIntSlider": {"sliderStepPrefab": "templates/bar_step"}})");
    const Ref<UIIntSlider> bar = object->Get<UIIntSlider>();
    bar->SetMaxStep(3);
    bar->SetValue(2);
    EXPECT_TRUE(object->Child(1)->Find("On")->IsActive());
    EXPECT_FALSE(object->Child(2)->Find("On")->IsActive());
    // A value beyond the three steps lights them all.
    bar->SetValue(9);
    EXPECT_TRUE(object->Child(2)->Find("On")->IsActive());
}

TEST_F(Widgets, ThunderFlashesUntilItIsStopped) {
    const Ref<Object> sun = Make(R"({"Light": {}, "ThunderLight": {"mainLight": ".", "minThunderIntensity": 2,
        "maxThunderIntensity": 3, "minThunderFrequency": 0.5, "maxThunderFrequency": 1}})");
    // The light rests at 1 and flashes at 2 or more, so 1.1 tells the two apart.
    const auto flashes = [&] { return WaitUntil([&] { return sun->Get<Light>()->intensity > 1.1f; }, 2); };
    EXPECT_TRUE(flashes());
    Wait(0.2f);
    EXPECT_FLOAT_EQ(sun->Get<Light>()->intensity, 1);
    EXPECT_TRUE(flashes());
    sun->Get<ThunderLight>()->StopThunder();
    // Lets a flash already under way fade before the check.
    Wait(0.2f);
    EXPECT_FALSE(flashes());
}

TEST_F(Widgets, AMagnetBurstsAndThenReachesOut) {
    const Ref<Object> object = Make(R"({"ParticleEffect": {"playOnEnable": false, "life": 5}, "ForceField": {},
        "ParticleMagnet": {"forceField": "."}})");
    const Ref<ParticleMagnet> magnet = object->Get<ParticleMagnet>();
    magnet->StartParticleSystem(7);
    magnet->TriggerMagnet();
    Wait(0.4f);
    // A life of 5 seconds keeps all 7 particles alive at this point.
    EXPECT_EQ(object->Get<ParticleEffect>()->ParticleCount(), 7);
    EXPECT_EQ(object->Get<ForceField>()->endRange, 30);
    magnet->StopParticleSystem();
    EXPECT_EQ(object->Get<ParticleEffect>()->ParticleCount(), 0);
    EXPECT_EQ(object->Get<ForceField>()->endRange, 0);
}

TEST_F(Widgets, APingPongFillReportsEveryRise) {
    const Ref<Object> object = Make(R"({"Rect": {}, "Image": {}, "UIImageFillTweener":
        {"UIImage": ".", "endValue": 0.8, "playType": "PlayOnEnable", "loopType": "PingPong"}})");
    int rises = 0;
    object->Get<UIImageFillTweener>()->onComplete.Add(this, [&] { ++rises; });
    // With one second for each direction, 1.75 is three quarters into the first fall: 0.8 * 0.25 =
    // 0.2. At 3.15 the second rise has ended. A fall is not reported.
    Wait(1.75f);
    EXPECT_NEAR(object->Get<Image>()->fillAmount, 0.2, 0.05);
    EXPECT_EQ(rises, 1);
    Wait(1.4f);
    EXPECT_EQ(rises, 2);
}

}  // namespace
