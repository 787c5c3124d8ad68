/*
 * Plays one-shot clips through a shared static source, or through an agent switched to flat sound,
 * and keeps a separate source for interface sounds. Both components publish themselves in static
 * references when created, so playback depends on their creation having come first.
 */
#include "kit/sound/sound_system.h"

#include "kit/sound/sound_agent.h"
#include "platform/fields.h"
#include "platform/random.h"

namespace Vostrel {

void SoundSystem::Describe(Fields& f) { f("oneShot2DSource", oneShot2DSource); }

void SoundSystem::Created() { OneShot2DSource = oneShot2DSource; }

void SoundSystem::PlayOneShot_2D(Ref<AudioClip> clip, float volume) {
    // Until a system with a source has been created, the clip is silently dropped.
    if (OneShot2DSource) OneShot2DSource->PlayOneShot(clip, volume);
}

void SoundSystem::Play_2D(Ref<SoundAgent> agent, Ref<AudioClip> clip, float volume) {
    agent->SetAudioSourceSpatialization(false, 1);
    agent->Play(clip, volume);
}

Ref<AudioClip> SoundSystem::GetRandomClip(const std::vector<Ref<AudioClip>>& clips) {
    if (clips.empty()) return {};
    if (clips.size() == 1) return clips.front();
    return clips[Random().Range(0, static_cast<int>(clips.size()) - 1)];
}

void UISoundManager::Describe(Fields& f) { f("UIAudioSOurce", UIAudioSOurce); }

void UISoundManager::Created() {
    if (instance) {
        // The newcomer's object goes before the throw, and `instance` still refers to the first
        // manager.
        DestroyNow(Owner());
        throw std::logic_error("Cant Create Two sound manager");
    }
    instance = this;
}

void UISoundManager::PlayUISoundOneShot(Ref<AudioClip> clip, float volume) { UIAudioSOurce->PlayOneShot(clip, volume); }

}  // namespace Vostrel
