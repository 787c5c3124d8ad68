/*
 * Plays rendered recipes through OpenAL on a fixed set of channels. Start takes an idle channel
 * from released, and Stop or Release gives it back, which must happen once per Start or two sounds
 * would share it. Rendered samples are kept by recipe until the speaker ends. The calls work on
 * OpenAL's current context, which the constructor sets. A loopback speaker is not heard; Record
 * takes its output instead.
 */
#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/audio/recipe.h"

namespace engine {

namespace {

constexpr int CHANNEL_COUNT = 64;
/// A clip up to this many seconds takes a few milliseconds to make, so it is made in the frame that first plays it.
constexpr float SHORT_CLIP = 3;

/// The system's sound libraries complain at length about a missing card.
class QuietStandardError {
public:
    // Affects the whole process while it lives, other threads too. If the old stream cannot be
    // saved it is left alone, as it could not be restored.
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    const QuietStandardError quiet;
    return Connect(alcOpenDevice(nullptr), false);
}

std::unique_ptr<Speaker> Speaker::OpenLoopback() {
    const QuietStandardError quiet;
    return Connect(alcLoopbackOpenDeviceSOFT(nullptr), true);
}

std::unique_ptr<Speaker> Speaker::Connect(ALCdevice* device, bool loopback) {
    if (!device) return nullptr;
    // Pairs of name and value that end with a 0. The loopback format fixes what Record gets: 44100
    // frames a second of stereo floats.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Recipe::SAMPLE_RATE, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Speaker>(new Speaker(device, context, loopback));
}

Speaker::Speaker(ALCdevice* device, ALCcontext* context, bool loopback)
    : device(device), context(context), loopback(loopback), channels(CHANNEL_COUNT) {
    // The al calls below work on the current context, so this comes first.
    alcMakeContextCurrent(context);
    // The mixer works out the loss over distance itself.
    alDistanceModel(AL_NONE);
    alGenSources(CHANNEL_COUNT, channels.data());
    released = channels;
}

Speaker::~Speaker() {
    // Sources go before buffers, since a buffer still attached to a source cannot be deleted. The
    // name 0 of an unfinished buffer is ignored.
    alDeleteSources(CHANNEL_COUNT, channels.data());
    for (const auto& [recipe, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::optional<unsigned> Speaker::BufferOf(const std::shared_ptr<Recipe>& recipe) {
    Buffer& buffer = buffers[recipe];
    if (buffer.name != 0) return buffer.name;
    if (!buffer.samples.valid()) {
        // A long clip is rendered on another thread so that the frame does not wait. A loopback
        // speaker renders in place, so a recording does not depend on thread timing.
        const bool inBackground = !loopback && recipe->Length() > SHORT_CLIP;
        buffer.samples = std::async(inBackground ? std::launch::async : std::launch::deferred, &Recipe::Render, recipe);
    }
    // A render in place reports deferred, not timeout, and runs inside get().
    if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return {};
    const std::vector<float> samples = buffer.samples.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), Recipe::SAMPLE_RATE);
    return buffer.name;
}

std::optional<Speaker::Channel> Speaker::Start(const std::shared_ptr<Recipe>& recipe, const Settings& settings) {
    const std::optional<unsigned> buffer = BufferOf(recipe);
    // A released channel may still be playing out its end.
    const auto idle = std::ranges::find_if(released, [](Channel channel) { return StateOf(channel) != AL_PLAYING; });
    if (!buffer || idle == released.end()) return {};
    const Channel channel = *idle;
    released.erase(idle);
    // A paused source would refuse a new buffer, and the search rules out only playing ones.
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(*buffer));
    Adjust(channel, settings);
    alSourcePlay(channel);
    return channel;
}

void Speaker::Adjust(Channel channel, const Settings& settings) {
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    // A pan of -1 or 1 lies 45 degrees to the left or right of straight ahead.
    alSource3f(channel, AL_POSITION, settings.pan, 0, -1);
    alSourcei(channel, AL_LOOPING, settings.loop);
}

void Speaker::Hold(Channel channel, bool held) {
    if (held) {
        alSourcePause(channel);
    } else if (StateOf(channel) == AL_PAUSED) {
        alSourcePlay(channel);
    }
}

void Speaker::Stop(Channel channel) {
    alSourceStop(channel);
    Release(channel);
}

void Speaker::Release(Channel channel) { released.push_back(channel); }

void Speaker::SetVolume(float volume) { alListenerf(AL_GAIN, volume); }

std::vector<float> Speaker::Record(float seconds) {
    const int frames = platform::RoundToInt(seconds * Recipe::SAMPLE_RATE);
    // Two samples a frame: half a second is 22050 frames and 44100 floats.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

}  // namespace engine
