/*
 * Checks the sound system by measuring what it plays: a loopback speaker lets the tests record the
 * mix and derive its pitch and peak. Listen advances the world frame by frame and records as much
 * sound as each frame lasts, so game and sound stay in step. Other tests leave the loopback out to
 * follow playing time and voice limits, or render the shipped clips directly. The last one starts
 * the speaker in a process without any sound driver.
 */
#include <cstdlib>
#include <numeric>

#include "engine/audio/devices.h"
#include "engine/audio/mixer.h"
#include "engine/audio/recipe.h"
#include "platform/time.h"
#include "support/test_world.h"

namespace {

using namespace platform;
using engine::Recipe;
using testing::ElementsAre;
using testing::HasSubstr;
using Samples = std::vector<float>;

const std::vector<std::string> BATTLE_GROUPS{"Swing", "Hit",   "HitBarrier", "BarrierBreak", "Puff",
                                             "Loot",  "Water", "Throw",      "Stone",        "Fire",
                                             "Zap",   "Shot",  "Explosion"};

float Peak(const Samples& samples) {
    // `a` is the peak so far and never negative, so only the new sample needs abs.
    return std::accumulate(samples.begin(), samples.end(), 0.0f,
                           [](float a, float b) { return std::max(a, std::abs(b)); });
}

// Counts how often the wave rises through zero and scales that to one second: 110 rises in 0.25 s
// make 440. One rise more or less shifts the result by 4, which the tolerance of 5 in the tests
// allows for. The recording must not be empty.
float Hertz(const Samples& samples) {
    float rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises * Recipe::SAMPLE_RATE / static_cast<float>(samples.size());
}

class Audio : public TestWorld {
public:
    Audio() { AddFile("sounds/a.json", R"({"type": "AudioClip", "layers": [{"tune": ["A4"], "seconds": 1.97}]})"); }

    void ConnectLoopback() { RunState<engine::Mixer>().speaker = engine::Speaker::OpenLoopback(); }
    Ref<AudioSource> Source() { return Make(R"({"AudioSource": {"clip": "sounds/a"}})")->Get<AudioSource>(); }

    /// The left channel.
    Samples Listen(float seconds, const Action& eachFrame = {}) {
        Samples heard;
        for (int frame = RoundToInt(seconds / FRAME); frame > 0; --frame) {
            // Runs before the step, so sounds started here belong to the frame recorded next.
            if (eachFrame) eachFrame();
            Step();
            const Samples both = RunState<engine::Mixer>().speaker->Record(FRAME);
            // The two channels alternate in the recording, so the even places hold the left one.
            for (std::size_t i = 0; i < both.size(); i += 2) heard.push_back(both[i]);
        }
        return heard;
    }

    /// Once the last change has settled.
    Samples Sample() {
        Listen(0.05f);
        return Listen(0.25f);
    }
};

TEST_F(Audio, TheSpeakerFollowsPitchVolumeAndPause) {
    ConnectLoopback();
    const Ref<AudioSource> source = Source();
    source->loop = true;
    source->Play();
    const Samples plain = Sample();
    EXPECT_NEAR(Hertz(plain), 440, 5);
    EXPECT_GT(Peak(plain), 0.2f);

    // Pitch 1.5 turns 440 into 660. The halved volumes of source and listener multiply, which
    // leaves a quarter of the peak.
    source->pitch = 1.5f;
    source->volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    const Samples changed = Sample();
    EXPECT_NEAR(Hertz(changed), 660, 5);
    EXPECT_NEAR(Peak(changed), Peak(plain) / 4, 0.01f);

    AudioListener::SetPaused(true);
    // Asked for during the pause and therefore dropped. Played late, it would mix with the source
    // and spoil the pitch measured after the pause.
    SoundGroups::Play("LevelWinClip");
    EXPECT_LT(Peak(Sample()), 1e-4f);
    AudioListener::SetPaused(false);
    EXPECT_NEAR(Hertz(Sample()), 660, 5) << "the source goes on, and the group is not played late";

    source->Owner().SetActive(false);
    EXPECT_LT(Peak(Sample()), 1e-4f);
}

TEST_F(Audio, WithoutASpeakerSoundsStillLastTheirRealTime) {
    const Ref<AudioSource> source = Source();
    source->pitch = 2;
    // Game time stands still from here on, yet the sound must run out in real time. At pitch 2 the
    // clip of 1.97 s lasts 0.985 s: after 0.5 + 0.45 s it still plays, and 0.1 s later it has
    // ended. The 3 s of pause don't count.
    Time::SetScale(0);
    source->Play();
    Wait(0.5f);
    AudioListener::SetPaused(true);
    Wait(3);
    AudioListener::SetPaused(false);
    Wait(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, AGroupKeepsItsGapAndVoiceLimit) {
    AddFile("sounds/groups.json",
            R"({"type": "SoundGroup", "library": {"Hum": {"clip": "sounds/a", "voices": 3, "gap": 0.1}}})");
    SoundGroups::Play("Hum");
    // Comes within the gap of 0.1 s and is dropped, so one voice remains.
    SoundGroups::Play("Hum");
    EXPECT_EQ(SoundGroups::VoiceCount("Hum"), 1);
    // Asking at every frame lets in a voice whenever the gap has passed, until the limit of 3
    // holds.
    for (int i = 0; i < 60; ++i, Step()) SoundGroups::Play("Hum");
    EXPECT_EQ(SoundGroups::VoiceCount("Hum"), 3);

    // An empty name is passed over silently; only the unknown one may leave an error.
    SoundGroups::Play("");
    SoundGroups::Play("Hmm");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hmm")));
    EXPECT_THROW(MakeAsset<AudioClip>(R"({"type": "AudioClip", "layers": [{"tune": ["C4 H4"]}]})"), AssetError);
}

TEST_F(Audio, AFullBattleOverTheMusicDoesNotClip) {
    ConnectLoopback();
    Make(R"({"AudioSource": {"clip": "sounds/music", "playWhenEnabled": true}})");
    Make(R"({"AudioSource": {"clip": "sounds/crowd", "playWhenEnabled": true}})");
    const float peak = Peak(Listen(3, [] {
        for (const std::string& group : BATTLE_GROUPS) {
            // 13 groups of 50 make 650 requests a frame, far more than a battle needs. The lower
            // bound on the peak makes sure that silence can't pass.
            for (int unit = 0; unit < 50; ++unit) SoundGroups::Play(group);
        }
    }));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.99f) << "even the limiter is not needed";
}

TEST_F(Audio, ShippedClipsHaveNoClickAtTheirEdges) {
    for (const std::string& name : BATTLE_GROUPS) {
        const Samples samples = Assets::Load<engine::SoundGroup>("sounds/groups#" + name)->clip->recipe->Render();
        // These clips must begin and end close to silence, because a jump at either edge is heard
        // as a click.
        EXPECT_LT(Peak({samples.front(), samples.back()}), 0.005f) << name;
    }
    for (const std::string name : {"music", "crowd", "wheel"}) {
        const Samples samples = Assets::Load<AudioClip>("sounds/" + name)->recipe->Render();
        // Here the two ends need only match each other, so that the clip can start over without a
        // jump.
        EXPECT_NEAR(samples.front(), samples.back(), 0.02f) << name;
    }
}

TEST_F(Audio, NoSoundCardIsOneWarning) {
    // OpenAL chooses its drivers once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto startWithoutDrivers = [this] {
        // Has to be set before StartSpeaker, where the drivers are chosen.
        setenv("ALSOFT_DRIVERS", "none", 1);
        engine::StartSpeaker();
        SoundGroups::Play("Coin");
        Step();
        // _Exit runs no destructors, so the folder has to be removed by hand first.
        remove_all(dataFolder);
        // The sound must count as playing even though there is no device for it.
        std::_Exit(SoundGroups::VoiceCount("Coin") == 1 ? 0 : 1);
    };
    // The pattern is anchored at both ends, so one more line of error output would fail the test.
    EXPECT_EXIT(startWithoutDrivers(), testing::ExitedWithCode(0), "^warning: no sound device[^\n]*\n$");
}

}  // namespace
