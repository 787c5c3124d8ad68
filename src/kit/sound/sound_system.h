#pragma once

#include <vector>

#include "kit/namespaces.h"
#include "platform/audio.h"

namespace Vostrel {

class SoundAgent;

/// Lends its audio source to whoever has a clip to play once.
class SoundSystem : public Component {
public:
    void Describe(Fields& f) override;

    static void PlayOneShot_2D(Ref<AudioClip> clip, float volume = 1);
    static void Play_2D(Ref<SoundAgent> agent, Ref<AudioClip> clip, float volume = 1);
    /// Empty for an empty list. Of several clips the last is never chosen.
    static Ref<AudioClip> GetRandomClip(const std::vector<Ref<AudioClip>>& clips);

    static inline Ref<AudioSource> OneShot2DSource;  // of the system created last

private:
    void Created() override;

    Ref<AudioSource> oneShot2DSource;
};

/// The one audio source of interface sounds. A second manager destroys its object.
class UISoundManager : public Component {
public:
    void Describe(Fields& f) override;

    static Ref<UISoundManager> Instance() { return instance; }
    void PlayUISoundOneShot(Ref<AudioClip> clip, float volume = 1);

private:
    void Created() override;

    static inline Ref<UISoundManager> instance;
    Ref<AudioSource> UIAudioSOurce;
};

}  // namespace Vostrel
