/*
 * Renders a recipe to samples. `Recipe::Render` allocates one buffer, gives each layer its own
 * `Instrument`, which adds its notes to what is already there, then adds echoes and scales the
 * result. Notes and echoes that pass the end wrap to the start, so the clip can loop without a
 * seam. Scaling must come last, since notes and echoes both change the loudest sample.
 */
#include <algorithm>
#include <array>

#include "engine/audio/recipe.h"
#include "platform/random.h"

namespace engine {

using namespace platform;

namespace {

constexpr float TICK = 1.0f / Recipe::SAMPLE_RATE;

// Rounds to the nearest sample. Times must not be negative, for the cast would turn them into huge
// counts.
std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(RoundToInt(seconds / TICK)); }

/// What is left after one sample of something that halves in `halfLife` seconds; with 0 it lasts.
float ShareKept(float halfLife) { return halfLife > 0 ? std::exp2(-TICK / halfLife) : 1; }

/// One cycle of a sum of harmonics.
class WaveTable {
public:
    // The first strength is the fundamental's, the next the octave's, and so on: {1} is a plain
    // sine. The extra last entry repeats the first, so `At` can interpolate without wrapping.
    explicit WaveTable(const std::vector<float>& partials) {
        for (int i = 0; i <= SIZE; ++i) {
            const float angle = 2 * PI * static_cast<float>(i) / SIZE;
            float harmonic = 0;
            for (const float strength : partials) values[i] += strength * std::sin(angle * ++harmonic);
        }
    }

    // Takes any number of cycles: 1.25 becomes place 128, the sine's peak. The `min` matters when
    // a tiny negative input rounds up to a full cycle, where index + 1 would leave the table.
    float At(float cycles) const {
        const float place = (cycles - std::floor(cycles)) * SIZE;
        const int index = std::min(ToInt(place), SIZE - 1);
        return LerpUnclamped(values[index], values[index + 1], place - static_cast<float>(index));
    }

private:
    static constexpr int SIZE = 512;
    std::array<float, SIZE + 1> values{};
};

const WaveTable SINE({1});

/// White noise through a two-pole filter that stays stable while it is swept.
class FilteredNoise {
public:
    float Next(const RecipeLayer& layer, float hz) {
        const float gain = std::min(PI * hz * TICK, 1.0f);
        // A higher focus means less damping and so a narrower band; it must not be 0.
        const float damping = 1 / layer.focus;
        const float high =
            (dice.Range(-1.0f, 1.0f) - (damping + gain) * first - second) / (1 + gain * (damping + gain));
        const float band = gain * high + first;
        const float low = gain * band + second;
        // Both states carry over to the next sample, and from note to note within a layer.
        first = gain * high + band;
        second = gain * band + low;
        // A narrow or low band holds little of the noise; this makes each about as loud as a tone.
        return (layer.wave == RecipeLayer::Wave::Hiss ? band : low) * std::sqrt(damping / gain);
    }

private:
    Generator dice;
    float first = 0, second = 0;
};

/// Rises and falls along quarter sines, so that a release and an attack of equal length cross without a dip.
float Envelope(const RecipeLayer& layer, float time, float held) {
    // With no attack the test fails from the first sample, so nothing is divided by 0.
    const float rise = time < layer.attack ? SINE.At(time / layer.attack / 4) : 1;
    return time > held ? rise * SINE.At((1 - (time - held) / layer.release) / 4) : rise;
}

/// Plays a layer's notes into the samples; what runs past their end comes in at their start.
class Instrument {
public:
    explicit Instrument(const RecipeLayer& layer) : layer(layer), timbre(layer.partials) {}

    void Play(const RecipeLayer::Note& note, std::vector<float>& samples) {
        const std::size_t count = SamplesIn(note.seconds + layer.release);
        // Spreads the glide over the whole note and its release: a glide of 2 ends an octave
        // higher, 1 keeps the pitch.
        const float glideStep = std::pow(layer.glide, TICK / (note.seconds + layer.release));
        const float levelKept = ShareKept(layer.decay), brightnessKept = ShareKept(layer.mellow);
        float hz = note.hz, level = layer.volume * note.volume;
        phase = 0;
        brightness = 1;
        std::size_t place = SamplesIn(note.start) % samples.size();
        for (std::size_t i = 0; i < count; ++i) {
            const float time = static_cast<float>(i) * TICK;
            // Stays between 1 - depth and 1, so tremolo only ever quietens: a depth of 0.4 swings
            // between 0.6 and 1.
            const float swell = 1 - Wobble(layer.tremolo, time) / 2 - layer.tremolo.y / 2;
            const float value = Oscillate(hz * (1 + Wobble(layer.vibrato, time)));
            samples[place] += value * level * swell * Envelope(layer, time, note.seconds);
            if (++place == samples.size()) place = 0;
            hz *= glideStep;
            level *= levelKept;
            if (brightness > INAUDIBLE) brightness *= brightnessKept;
        }
    }

private:
    static constexpr float INAUDIBLE = 1e-4f;

    static float Wobble(Vec2 rateAndDepth, float time) {
        return rateAndDepth.y == 0 ? 0 : rateAndDepth.y * SINE.At(rateAndDepth.x * time);
    }

    // Adding up the phase, rather than multiplying hz by time, keeps the wave unbroken while glide
    // and vibrato change the pitch. For noise, hz steers the filter instead.
    float Oscillate(float hz) {
        if (layer.wave != RecipeLayer::Wave::Tone) return noise.Next(layer, hz);
        phase += hz * TICK;
        if (phase >= 1) phase -= 1;
        // Brightness 1 gives the full timbre; as it fades, only the sine is left.
        return LerpUnclamped(SINE.At(phase), timbre.At(phase), brightness);
    }

    const RecipeLayer& layer;
    WaveTable timbre;
    FilteredNoise noise;
    float phase = 0, brightness = 1;
};

void AddEcho(Vec2 echo, std::vector<float>& samples) {
    // Repeats are taken from a copy, or each would echo the ones before it. With a share of 0.5
    // they come at 0.5, 0.25 and so on.
    const std::vector<float> dry = samples;
    float share = 1;
    for (std::size_t repeat = 1; repeat <= Recipe::ECHO_REPEATS; ++repeat) {
        share *= echo.y;
        const std::size_t delay = repeat * SamplesIn(echo.x);
        for (std::size_t i = 0; i < dry.size(); ++i) samples[(i + delay) % dry.size()] += share * dry[i];
    }
}

void Normalise(float peak, std::vector<float>& samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale and would divide by 0.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

std::vector<float> Recipe::Render() const {
    // At least one sample, because `Play` takes a remainder by the buffer's size.
    std::vector<float> samples(std::max<std::size_t>(SamplesIn(Length()), 1));
    for (const RecipeLayer& layer : layers) {
        Instrument instrument(layer);
        for (const RecipeLayer::Note& note : layer.notes) instrument.Play(note, samples);
    }
    if (echo.y > 0) AddEcho(echo, samples);
    Normalise(peak, samples);
    return samples;
}

}  // namespace engine
