#pragma once

#include <memory>
#include <string_view>

#include "platform/asset.h"
#include "platform/component.h"

namespace engine {
struct Recipe;
}  // namespace engine

/// Sounds play in real time, whatever the time scale. Without a speaker they start and end all the same.
namespace platform {

/// A sound made from a recipe; docs/sound.md shows how one is written.
class AudioClip : public Asset {
public:
    AudioClip();
    void Describe(Fields& f) override;

    /// Seconds, at a pitch of 1.
    float Length() const;

    std::shared_ptr<engine::Recipe> recipe;
};

/// Plays one clip at a time, with any number of one-shots over it. They all stop when it is disabled.
class AudioSource : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// Starts `clip` from its beginning. Nothing plays without one, or while the source is not running.
    void Play();
    /// At the source's pitch, and its volume times `volumeScale`.
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1);
    /// The one-shots too.
    void Stop();
    /// Of `clip`; also true while the listener is paused.
    bool IsPlaying() const;

    Ref<AudioClip> clip;
    float volume = 1;  // 0 to 1
    float pitch = 1;   // 2 is an octave up, and twice as fast
    bool loop = false;
    bool playWhenEnabled = false;
    /// At 0 it sounds the same everywhere; at 1 it fades with its distance from the main camera.
    float spatialBlend = 0;
    /// Within its blend, it also comes from the side that it is on.
    bool spatialized = false;

private:
    void Enabled() override;
    void Disabled() override;
};

/// The entries of sounds/groups.json.
namespace SoundGroups {

/// Fire and forget. An empty name is silence; an unknown one is an error line.
void Play(std::string_view name, float volume = 1);
bool Exists(std::string_view name);
/// How many of the group's voices are sounding.
int VoiceCount(std::string_view name);

}  // namespace SoundGroups

/// The player's ears.
namespace AudioListener {

bool IsPaused();
/// Sources hold their place until the pause ends. One-shots and groups are dropped, but for those already played in the
/// frame in which it begins, which play out, and those played in the frame in which it ends, which sound.
void SetPaused(bool paused);
float Volume();
void SetVolume(float volume);

}  // namespace AudioListener

}  // namespace platform
