#pragma once

#include <functional>

#include "engine/audio/speaker.h"
#include "engine/system.h"
#include "platform/audio.h"

namespace engine {

/// A sound that the game plays by name, and the limits that keep a crowd of them pleasant.
class SoundGroup : public Asset {
public:
    void Describe(Fields& f) override;

    Ref<AudioClip> clip;
    float pitchSpread = 0;  // each play's pitch is drawn within this of 1
    int voices = 2;         // at once; a play beyond them is dropped
    float gap = 0.04f;      // seconds; so is a play this soon after the last
};

/// One playing of a clip, for a source or for a group.
struct Voice {
    Ref<AudioClip> clip;
    Ref<AudioSource> source;
    Ref<SoundGroup> group;
    bool isOneShot = true;
    float volume = 1;
    float pitch = 1;
    float position = 0;  // seconds into the clip
    std::optional<Speaker::Channel> channel;
};

/// Keeps the time of everything that sounds, with a speaker or without one.
class Mixer : public System {
public:
    Mixer() : System(Phase::Audio) {}

    void Step() override;

    void Play(const Voice& voice);
    void Play(Ref<SoundGroup> group, float volume);
    void StopIf(const std::function<bool(const Voice&)>& unwanted);
    const std::vector<Voice>& Voices() const { return voices; }

    bool IsPaused() const { return paused; }
    void SetPaused(bool value);
    void SetSuspended(bool value);

    float volume = 1;
    std::unique_ptr<Speaker> speaker;

private:
    bool IsHeld() const { return paused || suspended; }
    void HoldChannels();
    /// Says whether the voice is over.
    bool Advance(Voice& voice);

    std::vector<Voice> voices;
    /// Sound only if the hold ends within their frame, as the click of the switch that turns the sound back on.
    std::vector<Voice> playedWhileHeld;
    bool paused = false;
    bool suspended = false;
};

}  // namespace engine
