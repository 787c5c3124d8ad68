/*
 * Keeps the list of playing voices and moves their time on at a step, whether or not there is a
 * speaker. Play adds a voice, Step gets it a channel, adjusts it and drops it when its time is up,
 * and StopIf ends it early. A pause holds the clips of sources and spares one-shots that have not
 * started yet; a suspension holds everything. Channels belong to the speaker, so it must not be
 * replaced while voices hold any.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/devices.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"

namespace engine {

namespace {

/// Metres from the camera within which a placed sound has its full volume.
constexpr float FULL_VOLUME_DISTANCE = 25;
constexpr float LOWEST_PITCH = 0.05f;

void Place(const AudioSource& source, Speaker::Settings& settings) {
    const float blend = Clamp01(source.spatialBlend);
    const Ref<Camera> camera = blend > 0 ? Camera::Main() : nullptr;
    if (!camera) return;
    const Vec3 offset = source.Owner().Position() - camera->Owner().Position();
    // Beyond 25 metres the gain falls as 25 over the distance: at 50 metres the factor is 0.5 with
    // blend 1, and 0.75 with blend 0.5.
    settings.gain *= Lerp(1.0f, FULL_VOLUME_DISTANCE / std::max(glm::length(offset), FULL_VOLUME_DISTANCE), blend);
    if (source.spatialized) settings.pan = blend * glm::dot(Normalized(offset), camera->Owner().Right());
}

Speaker::Settings SettingsOf(const Voice& voice) {
    Speaker::Settings settings{.gain = Clamp01(voice.volume), .pitch = voice.pitch};
    if (voice.source) {
        settings.gain *= Clamp01(voice.source->volume);
        // Code can set any pitch; at 0 or below, the voice would never reach its end.
        settings.pitch = std::max(LOWEST_PITCH, voice.source->pitch);
        settings.loop = voice.source->loop && !voice.isOneShot;
        Place(*voice.source, settings);
    }
    return settings;
}

}  // namespace

void SoundGroup::Describe(Fields& f) {
    f("clip", clip);
    f("pitchSpread", pitchSpread).AtLeast(0).AtMost(0.5);
    f("voices", voices).AtLeast(1);
    f("gap", gap).AtLeast(0);
}

void Mixer::Step() {
    if (speaker) speaker->SetVolume(volume);
    if (!IsHeld()) voices.insert(voices.end(), playedWhileHeld.begin(), playedWhileHeld.end());
    playedWhileHeld.clear();
    if (suspended) return;
    // While paused, only the one-shots that the pause spared play on.
    std::erase_if(voices, [this](Voice& voice) { return (!paused || voice.isOneShot) && Advance(voice); });
}

bool Mixer::Advance(Voice& voice) {
    const Speaker::Settings settings = SettingsOf(voice);
    if (voice.channel) {
        speaker->Adjust(*voice.channel, settings);
    } else if (speaker) {
        // Start gives no channel while a long clip is being made or when none is idle. It is then
        // tried again at the next step, and the voice's time runs on meanwhile.
        voice.channel = speaker->Start(voice.clip->recipe, settings);
    }
    voice.position += Time::RealDelta() * settings.pitch;
    if (settings.loop) voice.position = Repeat(voice.position, voice.clip->Length());
    const bool over = !settings.loop && voice.position >= voice.clip->Length();
    // Release lets a sound that started late play out, where Stop would cut it off.
    if (over && voice.channel) speaker->Release(*voice.channel);
    return over;
}

void Mixer::Play(const Voice& voice) {
    // Other voices join the list even during a hold and start once it ends.
    if (voice.clip) (voice.isOneShot && IsHeld() ? playedWhileHeld : voices).push_back(voice);
}

void Mixer::Play(Ref<SoundGroup> group, float groupVolume) {
    int sounding = 0;
    for (const Voice& voice : voices) {
        if (voice.group != group) continue;
        // With voices at 2, the second match drops the new play. Position runs at the voice's
        // pitch, so the gap is scaled by it: 0.04 seconds at pitch 1.1 are 0.044 seconds of clip.
        if (++sounding >= group->voices || voice.position < group->gap * voice.pitch) return;
    }
    const float pitch = 1 + CosmeticRandom().Range(-group->pitchSpread, group->pitchSpread);
    Play({.clip = group->clip, .group = group, .volume = groupVolume, .pitch = pitch});
}

void Mixer::StopIf(const std::function<bool(const Voice&)>& unwanted) {
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stopped = unwanted(voice);
        if (stopped && voice.channel) speaker->Stop(*voice.channel);
        return stopped;
    });
}

void Mixer::SetPaused(bool value) {
    paused = value;
    // Those of this frame play out, as the click of the switch that turns the sound off.
    const auto started = [](const Voice& voice) { return voice.channel || voice.position > 0; };
    if (paused) StopIf([&](const Voice& voice) { return voice.isOneShot && started(voice); });
    HoldChannels();
}

void Mixer::SetSuspended(bool value) {
    suspended = value;
    HoldChannels();
}

void Mixer::HoldChannels() {
    for (const Voice& voice : voices) {
        if (voice.channel) speaker->Hold(*voice.channel, suspended || (paused && !voice.isOneShot));
    }
}

void StartSpeaker() {
    std::unique_ptr<Speaker>& speaker = RunState<Mixer>().speaker;
    if (!speaker) speaker = Speaker::Open();
    if (!speaker) Log::Warning("no sound device was found, so the game is silent");
}

void SuspendSpeaker(bool suspended) { RunState<Mixer>().SetSuspended(suspended); }

}  // namespace engine
