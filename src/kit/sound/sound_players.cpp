/*
 * Starts sounds in three ways: a random clip from a list, a given audio source, or a named sound
 * group after an optional delay. Each way is also exposed under a method name.
 */
#include "kit/sound/sound_players.h"

#include "platform/fields.h"
#include "platform/random.h"

namespace TRAMELGameKit {

void SoundManager::Describe(Fields& f) { f("winSound", winSound).Optional(); }

// PlayRandom picks from this list without checking for an empty one, hence NotEmpty.
void AudioClipList::Describe(Fields& f) { f("audioClips", audioClips).NotEmpty(); }
void AudioClipList::Expose(Methods& m) { m("PlayRandom", this, &AudioClipList::PlayRandom); }
void AudioClipList::Created() { audioSource = Get<AudioSource>(); }

void AudioClipList::PlayRandom() {
    if (!audioSource) return;
    audioSource->clip = Random().Pick(audioClips);
    audioSource->Play();
}

void PlaySound::Describe(Fields& f) { f("audioSource", audioSource); }
void PlaySound::Expose(Methods& m) { m("PlayNow", this, &PlaySound::PlayNow); }
void PlaySound::PlayNow() { audioSource->Play(); }

void SoundCue::Describe(Fields& f) {
    f("group", group);
    f("volume", volume).AtLeast(0).AtMost(1);
    f("delay", delay).AtLeast(0);
    f("playWhenEnabled", playWhenEnabled);
    // Checked only once the group has been read above.
    if (!SoundGroups::Exists(group)) f.Refuse("group", "names no sound group");
}

void SoundCue::Expose(Methods& m) { m("Play", this, &SoundCue::Play); }

void SoundCue::Enabled() {
    if (playWhenEnabled) Play();
}

void SoundCue::Play() {
    if (delay > 0) {
        // Waits in real time, and reads group and volume when the wait ends, not when Play is
        // called.
        AfterReal(delay, [this] { SoundGroups::Play(group, volume); });
    } else {
        SoundGroups::Play(group, volume);
    }
}

}  // namespace TRAMELGameKit
