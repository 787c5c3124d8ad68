/*
 * Carries the game's calls for sound to the run's mixer, which holds the playing voices. A
 * source's clip voice and its one-shots are told apart by isOneShot: Play replaces the former and
 * IsPlaying asks about it, while Stop ends both. Sounds played by name go through a cache of
 * groups. A play only adds a voice; it starts to sound when the mixer steps.
 */
#include <algorithm>

#include "engine/audio/mixer.h"
#include "platform/fields.h"
#include "platform/log.h"

namespace platform {

using engine::SoundGroup;
using engine::Voice;

namespace {

engine::Mixer& TheMixer() { return RunState<engine::Mixer>(); }

/// Groups are played many times a frame, so each name is looked up once.
class GroupsByName {
public:
    Ref<SoundGroup> Find(std::string_view name) {
        if (const auto known = groups.find(name); known != groups.end()) return known->second;
        // A name that has no group is kept too, as an empty Ref, so it is not looked for again.
        return groups[std::string(name)] = Assets::TryLoad<SoundGroup>(fmt::format("sounds/groups#{}", name));
    }

private:
    std::map<std::string, Ref<SoundGroup>, std::less<>> groups;
};

Ref<SoundGroup> GroupNamed(std::string_view name) { return RunState<GroupsByName>().Find(name); }

auto IsClipOf(const AudioSource* source) {
    return [source](const Voice& voice) { return voice.source.Pointer() == source && !voice.isOneShot; };
}

}  // namespace

void AudioSource::Describe(Fields& f) {
    // May be missing, since a source can serve PlayOneShot alone; the mixer drops a voice without
    // a clip.
    f("clip", clip).Optional();
    f("volume", volume).AtLeast(0).AtMost(1);
    f("pitch", pitch).Above(0);
    f("loop", loop);
    f("playWhenEnabled", playWhenEnabled);
    f("spatialBlend", spatialBlend).AtLeast(0).AtMost(1);
    f("spatialized", spatialized);
}

void AudioSource::Expose(Methods& m) {
    m("Play", this, &AudioSource::Play);
    m("Stop", this, &AudioSource::Stop);
}

void AudioSource::Play() {
    // Playing again restarts the clip instead of layering it; one-shots of the source sound on.
    TheMixer().StopIf(IsClipOf(this));
    if (IsRunning()) TheMixer().Play({.clip = clip, .source = this, .isOneShot = false});
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
    if (IsRunning()) TheMixer().Play({.clip = shot, .source = this, .volume = volumeScale});
}

void AudioSource::Stop() {
    TheMixer().StopIf([this](const Voice& voice) { return voice.source.Pointer() == this; });
}

// Still true while paused, since a held voice stays in the list.
bool AudioSource::IsPlaying() const { return std::ranges::any_of(TheMixer().Voices(), IsClipOf(this)); }

void AudioSource::Enabled() {
    if (playWhenEnabled) Play();
}

void AudioSource::Disabled() { Stop(); }

void SoundGroups::Play(std::string_view name, float volume) {
    if (name.empty()) return;
    if (const Ref<SoundGroup> group = GroupNamed(name)) {
        TheMixer().Play(group, volume);
    } else {
        Log::Error("there is no sound group \"{}\"", name);
    }
}

bool SoundGroups::Exists(std::string_view name) { return static_cast<bool>(GroupNamed(name)); }

int SoundGroups::VoiceCount(std::string_view name) {
    const Ref<SoundGroup> group = GroupNamed(name);
    // Without the test, an unknown name would count the voices of sources, whose group is empty
    // too.
    return group ? static_cast<int>(std::ranges::count(TheMixer().Voices(), group, &Voice::group)) : 0;
}

bool AudioListener::IsPaused() { return TheMixer().IsPaused(); }
void AudioListener::SetPaused(bool paused) { TheMixer().SetPaused(paused); }
float AudioListener::Volume() { return TheMixer().volume; }
// Reaches the speaker at the mixer's next step.
void AudioListener::SetVolume(float volume) { TheMixer().volume = Clamp01(volume); }

}  // namespace platform
