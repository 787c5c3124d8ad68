#include "level/waves/riot_sound.h"

#include "level/waves/spawner.h"
#include "platform/fields.h"

namespace Vostrel {
namespace {

constexpr float FADE_IN_SECONDS = 3;
constexpr float FADE_OUT_SECONDS = 2;

}  // namespace

void RiotSound::Describe(Fields& f) {
    f("spawner", spawner);
    f("riotSoundFromRemaining", riotSoundFromRemaining).NotEmpty();
    f("riotSound", riotSound);
}

void RiotSound::Enabled() { spawner->onStartSpawn.Add(this, &RiotSound::OnStartSpawn); }

void RiotSound::Disabled() {
    if (spawner) spawner->onStartSpawn.Remove(this, &RiotSound::OnStartSpawn);
}

void RiotSound::OnStartSpawn() {
    if (!isFirstSpawn) return;
    isFirstSpawn = false;
    remainingUnit = spawner->RemainingUnits();
    Play(riotSound, audioSource->volume, FadeType::FadeIn, FADE_IN_SECONDS, 0, [this] { isReady = true; });
}

void RiotSound::Frame() {
    if (!isReady) return;
    if (spawner->RemainingUnits() <= 0) return OnRiotStop();
    const float share = static_cast<float>(spawner->RemainingUnits()) / static_cast<float>(remainingUnit);
    audioSource->volume = riotSoundFromRemaining.Evaluate(share);
}

void RiotSound::OnRiotStop() {
    isReady = false;
    Stop(FadeType::FadeOut, FADE_OUT_SECONDS);
}

}  // namespace Vostrel
