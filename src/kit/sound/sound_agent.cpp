/*
 * Plays, stops and fades the audio source found on its own object. Play and Stop hand a fade to
 * the Fade routine, which moves the volume a step each frame and calls back at the end. Without a
 * source they do nothing. AmbiantSound builds on this to fade in a random clip when enabled.
 */
#include "kit/sound/sound_agent.h"

#include "kit/sound/sound_system.h"
#include "platform/fields.h"
#include "platform/random.h"
#include "platform/time.h"

namespace Vostrel {

void SoundAgent::Created() { audioSource = Get<AudioSource>(); }
// Looked up again, so that a source added after creation is found too.
void SoundAgent::Started() { audioSource = Get<AudioSource>(); }

void SoundAgent::Play(Ref<AudioClip> clip, float volume, FadeType fadeType, float fadeDuration, float maxPitch,
                      Action onFadeComplete) {
    if (!audioSource || !clip) return;
    VaryPitch(maxPitch);
    // Resolved before the fade: with the source at 0.8 and a volume of -1, a fade in runs from 0
    // to 0.8.
    if (volume < 0) volume = audioSource->volume;
    audioSource->clip = clip;
    switch (fadeType) {
        case FadeType::NoFade:
            audioSource->volume = volume;
            break;
        case FadeType::FadeIn:
            StartRoutine(Fade(fadeDuration, volume, 0, std::move(onFadeComplete), false));
            break;
        case FadeType::FadeOut:
            throw std::invalid_argument("Cant fade out a starting sound ! on : " + Owner().name);
    }
    audioSource->Play();
}

void SoundAgent::Play(float volume) {
    if (!audioSource) return;
    audioSource->volume = volume;
    audioSource->Play();
}

void SoundAgent::PlayOneShot(Ref<AudioClip> clip, float volume, float maxPitch) {
    if (!audioSource || !clip) return;
    VaryPitch(maxPitch);
    if (volume >= 0) audioSource->volume = volume;
    audioSource->PlayOneShot(clip);
}

void SoundAgent::Stop(FadeType fadeType, float fadeTime, Action onFadeComplete) {
    if (!audioSource) return;
    switch (fadeType) {
        case FadeType::NoFade:
            audioSource->Stop();
            break;
        case FadeType::FadeIn:
            throw std::invalid_argument("Cant fade in a stoping sound ! on : " + Owner().name);
        case FadeType::FadeOut:
            // The fade starts from the present volume and stops the source once it ends. With
            // NoFade, onFadeComplete is not called.
            StartRoutine(Fade(fadeTime, 0, audioSource->volume, std::move(onFadeComplete), true));
            break;
    }
}

void SoundAgent::StopSource() { Stop(FadeType::NoFade); }

void SoundAgent::SetAudioSourceSpatialization(bool spatialized, float spatializeBend) {
    if (!audioSource) return;
    audioSource->spatialized = spatialized;
    audioSource->spatialBlend = spatializeBend;
}

// A duration of 0 or less skips the loop, and with it the division, and finishes at once. A
// one-second fade from 0 to 0.8 with frames of 0.25 s sets 0, 0.2, 0.4, 0.6 and 0.8. The source is
// stopped before onComplete runs, so the callback may start it again.
Routine SoundAgent::Fade(float duration, float targetVolume, float startVolume, Action onComplete,
                         bool stopOnComplete) {
    if (duration <= 0) audioSource->volume = targetVolume;
    for (float elapsed = 0; duration > 0 && elapsed <= duration;) {
        audioSource->volume = Lerp(startVolume, targetVolume, elapsed / duration);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    if (stopOnComplete) audioSource->Stop();
    if (onComplete) onComplete();
}

void SoundAgent::VaryPitch(float maxPitch) {
    // With 0.1 the pitch falls between 0.9 and 1.1; with 0 the last one drawn stays.
    if (maxPitch != 0) audioSource->pitch = Random().Range(1 - maxPitch, 1 + maxPitch);
}

void AmbiantSound::Describe(Fields& f) { f("randomAmbiance", randomAmbiance); }

void AmbiantSound::Enabled() {
    constexpr float FADE_SECONDS = 5;
    Play(SoundSystem::GetRandomClip(randomAmbiance), -1, FadeType::FadeIn, FADE_SECONDS);
}

void AmbiantSound::Disabled() { StopSource(); }

}  // namespace Vostrel
