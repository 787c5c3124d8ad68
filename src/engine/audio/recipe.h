#pragma once

#include <vector>

#include "platform/math.h"

namespace platform {
class Fields;
}

namespace engine {

/// One instrument of a recipe, and when it sounds. Times are seconds; docs/sound.md explains each field.
struct RecipeLayer {
    enum class Wave { Tone, Rumble, Hiss };

    struct Note {
        float start, seconds, hz, volume;
    };

    void Describe(platform::Fields& f);

    Wave wave = Wave::Tone;
    std::vector<float> partials{1};
    float mellow = 0;
    float focus = 1;

    float hz = 440;
    float glide = 1;
    platform::Vec2 vibrato, tremolo;  // each a rate in hertz and a depth

    float volume = 1;
    float seconds = 0.1f;
    float attack = 0.004f;
    float decay = 0;
    float release = 0.03f;

    std::vector<Note> notes;
};

/// How a clip is made. It never changes once loaded, so any thread may render it.
struct Recipe {
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int ECHO_REPEATS = 3;

    void Describe(platform::Fields& f);
    float Length() const;
    /// Mono, and the same every time.
    std::vector<float> Render() const;

    std::vector<RecipeLayer> layers;
    float peak = 0.5f;
    float loopLength = 0;
    platform::Vec2 echo;  // a delay, and the share that comes back
};

}  // namespace engine
