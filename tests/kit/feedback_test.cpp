#include <set>

#include "kit/haptics/android_taptics.h"
#include "kit/haptics/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_agent.h"
#include "kit/sound/sound_system.h"
#include "support/fake_services.h"
#include "support/gestures.h"
#include "support/test_world.h"

namespace {

using namespace Vostrel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum SoundAgent::FadeType;

using Feedback = TestWorld;

TEST_F(Feedback, HapticsFollowTheSettingAndPulseInASeries) {
    auto& motor = Provide<Haptics, FakeHaptics>();
    SaveManager::currentSave().vibrationsEnabled = false;
    const auto haptics = Make(R"({"HapticManager": {}})")->Get<HapticManager>();
    Step();
    haptics->PlayFailHaptic();
    haptics->StartContinuousHaptic();
    Wait(1);
    EXPECT_THAT(motor.TakeCalls(), IsEmpty());

    haptics->EnabledHaptic(true);
    haptics->PlaySuccessHaptic();
    haptics->StartContinuousHaptic();
    // A second start while the series runs adds nothing: the two calls give one LightImpact.
    haptics->StartContinuousHaptic();
    EXPECT_THAT(motor.TakeCalls(), ElementsAre("Success", "LightImpact"));
    Step(5, 0.3f);
    EXPECT_THAT(motor.TakeCalls(), SizeIs(2));
    haptics->StopContinuousHaptic();
    Wait(1);
    EXPECT_THAT(motor.TakeCalls(), IsEmpty());

    EXPECT_EQ(AndroidTaptics::AndroidSDKVersion(), -1);
    // The version is the number after "API-", not the 13 or the 7 beside it. Without such a text
    // the answer is -1.
    motor.system = "OS 13 / API-33 (build 7)";
    EXPECT_EQ(AndroidTaptics::AndroidSDKVersion(), 33);
}

TEST_F(Feedback, AnAgentFadesInGameTime) {
    const auto agent = Make(R"({"name": "Radio", "AudioSource": {"loop": true}, "SoundAgent": {}})")->Get<SoundAgent>();
    const auto source = agent->GetAudioSource();
    const auto clip = Assets::Load<AudioClip>("sounds/wheel");
    int fadesDone = 0;
    const Action count = [&] { ++fadesDone; };

    Step(1, 0.3f);
    // A volume of -1 is no level but asks for a default, which is 0.9 here. The six frames last
    // 1.8 seconds, longer than the fade of 1 second, so the target is reached.
    agent->Play(clip, -1, FadeIn, 1, 0.1f, count);
    EXPECT_EQ(source->volume, 0);
    EXPECT_NEAR(source->pitch, 1, 0.1f);
    Step(6, 0.3f);
    EXPECT_NEAR(source->volume, 0.9f, 1e-4f);

    // The source has to play on during the fade and stops only when it is over, so it is checked
    // both right after the call and later.
    agent->Stop(FadeOut, 0.5f, count);
    EXPECT_TRUE(source->IsPlaying());
    Wait(1);
    EXPECT_FALSE(source->IsPlaying());

    // No frame passes before the checks, so a fade of no length sets the volume and runs its
    // callback within Play. That is the third call, after the fade in and the fade out.
    agent->Play(clip, 0.7f, FadeIn, 0, 0, count);
    EXPECT_EQ(source->volume, 0.7f) << "a fade without a duration goes straight to its target";
    EXPECT_EQ(fadesDone, 3);

    EXPECT_THAT([&] { agent->Play(clip, 1, FadeOut); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("Cant fade out a starting sound ! on : Radio")));
    EXPECT_THROW(agent->Stop(FadeIn), std::exception);
}

TEST_F(Feedback, TheLastOfSeveralClipsIsNeverDrawn) {
    const std::vector clips{Assets::Load<AudioClip>("sounds/wheel"), Assets::Load<AudioClip>("sounds/crowd"),
                            Assets::Load<AudioClip>("sounds/music")};
    std::set<Ref<AudioClip>> drawn;
    // With two clips equally likely, 50 draws miss one of them about twice in 2^50 runs, so the
    // exact set can be expected.
    for (int i = 0; i < 50; ++i) drawn.insert(SoundSystem::GetRandomClip(clips));
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(clips[0], clips[1]));
    EXPECT_EQ(SoundSystem::GetRandomClip({clips[2]}), clips[2]);
    EXPECT_FALSE(SoundSystem::GetRandomClip({}));
}

TEST_F(Feedback, ASecondInterfaceSoundManagerDestroysItsObject) {
    constexpr auto MANAGER = R"({"AudioSource": {}, "UISoundManager": {"UIAudioSOurce": "."}})";
    const Ref<Object> first = Make(MANAGER), second = Make(MANAGER);
    // Here the whole object goes with the duplicate, where a second GameObjectFactory loses only
    // its component.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(UISoundManager::Instance(), first->Get<UISoundManager>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cant Create Two sound manager")));
}

TEST_F(Feedback, AmbienceFadesInAndAButtonsEventsReachThePlayers) {
    const Ref<Object> root =
        Make(R"({"Canvas": {}, "AudioSource": {}, "UISoundManager": {"UIAudioSOurce": "."}, "children": {
        "Street": {"AudioSource": {"volume": 0.5, "loop": true}, "AmbiantSound": {"randomAmbiance": ["sounds/wheel"]}},
        "List": {"AudioSource": {}, "AudioClipList": {"audioClips": ["sounds/wheel"]}},
        "Bell": {"AudioSource": {"clip": "sounds/wheel"}, "PlaySound": {"audioSource": "."}},
        "Button": {"extends": "templates/ui/button",
            "UIButton": {"OnClick": ["@List:PlayRandom", "@Bell:PlayNow", ".:UI_Sound.PlaySound",
                                     {"call": ".:UIToggle_Sound.ClickSound", "with": true}]},
            "UIButton_Sound": {"downClips": ["sounds/wheel"]}, "UI_Sound": {"clips": ["sounds/wheel"]},
            "UIToggle_Sound": {"toTrue": "ToggleOn", "toFalse": "ToggleOff"}}}})");
    const auto source = [&](const char* name) { return root->Find(name)->Get<AudioSource>(); };
    // Half of the source's own volume of 0.5 after 2.5 seconds fits an even fade of 5 seconds.
    Wait(2.5f);
    EXPECT_NEAR(source("Street")->volume, 0.25, 0.01);
    root->GetInChildren<AmbiantSound>()->SetOn(false);
    EXPECT_FALSE(source("Street")->IsPlaying());

    // One tap runs all four click events. The toggle sound is given true, so it plays the ToggleOn
    // group and not ToggleOff.
    Tap(*this, root->Find("Button"));
    EXPECT_TRUE(source("List")->IsPlaying() && source("Bell")->IsPlaying());
    EXPECT_EQ(SoundGroups::VoiceCount("ToggleOn"), 1);
}

TEST_F(Feedback, ButtonSoundsWithoutAManagerWarnOnce) {
    const Ref<Object> button = Make(R"({"Canvas": {}, "children": {"Button": {"extends": "templates/ui/button",
        "UIButton": {"OnClick": [".:UI_Sound.PlaySound"]},
        "UIButton_Sound": {"clickClips": ["sounds/wheel"]}, "UI_Sound": {"clips": ["sounds/wheel"]}}}})");
    Tap(*this, button->Find("Button"));
    // Two taps with two sound components on the button could give several warnings, but only one
    // may appear.
    Tap(*this, button->Find("Button"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("UISoundManager")));
}

TEST_F(Feedback, ACuePlaysWhenEnabledAndRefusesAnUnknownGroup) {
    // The voice is counted without a step, so the cue has to start while it is being made. A wrong
    // group name fails at the same point.
    Make(R"({"SoundCue": {"group": "Coin"}})");
    EXPECT_EQ(SoundGroups::VoiceCount("Coin"), 1);
    EXPECT_THROW(Make(R"({"SoundCue": {"group": "Coins"}})"), AssetError);
}

}  // namespace
