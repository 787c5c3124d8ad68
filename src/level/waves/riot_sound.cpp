/*
 * Plays a crowd noise that follows the spawner's events and its count of remaining units. The
 * first spawn of an attempt starts a fade-in; once that is over, `Frame` sets the volume until the
 * crowd is gone or the spawner stops. `OnRiotStop` then fades the sound out and arms it for the
 * next attempt.
 */
#include "level/waves/riot_sound.h"

#include <utility>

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

void RiotSound::Created() {
    SoundAgent::Created();
    // Kept because `Frame` overwrites the source's volume.
    if (audioSource) fullVolume = audioSource->volume;
}

void RiotSound::Enabled() {
    spawner->onStartSpawn.Add(this, &RiotSound::OnStartSpawn);
    spawner->onStopSpawn.Add(this, &RiotSound::OnRiotStop);
}

void RiotSound::Disabled() {
    if (!spawner) return;
    spawner->onStartSpawn.Remove(this, &RiotSound::OnStartSpawn);
    spawner->onStopSpawn.Remove(this, &RiotSound::OnRiotStop);
}

void RiotSound::OnStartSpawn() {
    // Later spawns of the same attempt must not restart the sound or reset the count that the
    // shares are measured against.
    if (!isFirstSpawn) return;
    isFirstSpawn = false;
    remainingUnit = spawner->RemainingUnits();
    StopAllRoutines();  // the last attempt's fade-out would silence this one at its end
    Play(riotSound, fullVolume, FadeType::FadeIn, FADE_IN_SECONDS, 0, [this] { isReady = true; });
}

void RiotSound::Frame() {
    if (!isReady) return;
    if (spawner->RemainingUnits() <= 0) return OnRiotStop();
    // With 40 units at the start and 10 left, the curve is read at 0.25.
    const float share = static_cast<float>(spawner->RemainingUnits()) / static_cast<float>(remainingUnit);
    audioSource->volume = riotSoundFromRemaining.Evaluate(share);
}

void RiotSound::OnRiotStop() {
    if (std::exchange(isFirstSpawn, true)) return;  // not heard in this attempt, or fading out already
    isReady = false;
    StopAllRoutines();  // a fade-in that is not over
    Stop(FadeType::FadeOut, FADE_OUT_SECONDS);
}

}  // namespace Vostrel
