#pragma once

#include <string>
#include <vector>

#include "kit/core/singleton.h"
#include "platform/audio.h"

namespace TRAMELGameKit {

class SoundManager : public Singleton<SoundManager> {
public:
    void Describe(Fields& f) override;

    /// Plays nothing: the win screen has its own sound group.
    void NotifyWinScreenDisplaying() {}

    Ref<AudioSource> winSound;
};

/// Plays any one of its clips on the audio source beside it.
class AudioClipList : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void PlayRandom();

private:
    void Created() override;

    std::vector<Ref<AudioClip>> audioClips;
    Ref<AudioSource> audioSource;
};

class PlaySound : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void PlayNow();

private:
    Ref<AudioSource> audioSource;
};

/// Plays a sound group each time it is enabled, or when an event calls `Play`.
class SoundCue : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void Play();

private:
    void Enabled() override;

    std::string group;
    float volume = 1;
    float delay = 0;  // seconds of real time
    bool playWhenEnabled = true;
};

}  // namespace TRAMELGameKit
