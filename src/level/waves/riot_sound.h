#pragma once

#include "kit/sound/sound_agent.h"
#include "platform/curve.h"

namespace Vostrel {

namespace Spawner {
class Spawner;
}

/// The noise of one spawner's crowd, which dies down as the crowd thins.
class RiotSound : public SoundAgent {
public:
    void Describe(Fields& f) override;
    void OnRiotStop();

private:
    void Enabled() override;
    void Frame() override;
    void Disabled() override;
    void OnStartSpawn();

    Ref<Spawner::Spawner> spawner;
    Curve riotSoundFromRemaining;  // the volume, by the share of the enemies that is left
    Ref<AudioClip> riotSound;

    bool isFirstSpawn = true;
    bool isReady = false;  // it has faded in
    int remainingUnit = 0;
};

}  // namespace Vostrel
