#pragma once

#include <vector>

#include "kit/namespaces.h"
#include "platform/audio.h"

namespace Vostrel {

/// Drives the audio source on its object, with a random pitch and fades in game time.
/// A `volume` below 0 keeps the source's own. The pitch is drawn within `maxPitch` of 1, or kept when that is 0.
class SoundAgent : public Component {
public:
    enum class FadeType { NoFade, FadeIn, FadeOut };

    Ref<AudioSource> GetAudioSource() const { return audioSource; }

    /// Throws for `FadeOut`.
    void Play(Ref<AudioClip> clip, float volume = -1, FadeType fadeType = FadeType::NoFade, float fadeDuration = 1,
              float maxPitch = 0, Action onFadeComplete = {});
    /// Plays the clip that the source has.
    void Play(float volume);
    void PlayOneShot(Ref<AudioClip> clip, float volume = -1, float maxPitch = 0);
    /// Throws for `FadeIn`.
    void Stop(FadeType fadeType = FadeType::NoFade, float fadeTime = 1, Action onFadeComplete = {});
    void StopSource();
    void SetAudioSourceSpatialization(bool spatialized, float spatializeBend);

    Routine Fade(float duration, float targetVolume, float startVolume, Action onComplete, bool stopOnComplete);

protected:
    void Created() override;
    void Started() override;

    Ref<AudioSource> audioSource;

private:
    void VaryPitch(float maxPitch);
};

/// Fades one of its clips in while it is enabled.
class AmbiantSound : public SoundAgent {
public:
    void Describe(Fields& f) override;

private:
    void Enabled() override;
    void Disabled() override;

    std::vector<Ref<AudioClip>> randomAmbiance;
};

}  // namespace Vostrel
