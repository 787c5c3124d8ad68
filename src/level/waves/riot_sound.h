#pragma once

#include "kit/sound/sound_agent.h"
#include "platform/curve.h"

namespace Vostrel {

namespace Spawner {
class Spawner;
}

/// The noise of one spawner's crowd, which dies down as the crowd thins. Each attempt starts it afresh, and it fades
/// out when the attempt ends, won or not.
class RiotSound : public SoundAgent {
public:
    void Describe(Fields& f) override;
    void OnRiotStop();

private:
    void Created() override;
    void Enabled() override;
    void Frame() override;
    void Disabled() override;
    void OnStartSpawn();

    Ref<Spawner::Spawner> spawner;
    Curve riotSoundFromRemaining;  // the volume, by the share of the enemies that is left
    Ref<AudioClip> riotSound;

    bool isFirstSpawn = true;  // nothing has started it in this attempt
    bool isReady = false;      // it has faded in
    int remainingUnit = 0;
    float fullVolume = 0;  // the source's own, which each attempt fades in to
};

}  // namespace Vostrel
