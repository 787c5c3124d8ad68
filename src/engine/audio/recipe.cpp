/*
 * Reads the recipes that clips are made from and works out how long they last. A layer's
 * description holds both its sound and a score; the score is turned into a flat list of notes
 * right there and is not kept. Length is computed from those notes, so it holds good only once the
 * layers are read.
 */
#include "engine/audio/recipe.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/random.h"

namespace engine {

using namespace platform;

namespace {

constexpr float LONGEST_CLIP = 120;
constexpr float HIGHEST_HZ = 12000;

/// "A4" is 440; "F#3" and "Bb5" are notes too.
std::optional<float> HzOfNote(std::string_view name) {
    // The place in this text is the number of half tones above C, and the gaps stand for the
    // altered notes. "C4" gives 0 - 9, nine below A4 or about 261.6 Hz; "Bb5" gives 11 - 1 - 9 +
    // 12 = 13, about 932 Hz.
    constexpr std::string_view SCALE = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (name.size() != (altered ? 3u : 2u) || name.back() < '0' || name.back() > '8') return {};
    const std::size_t letter = SCALE.find(name[0]);
    if (letter == SCALE.npos) return {};
    const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
    const int fromA4 = static_cast<int>(letter) + alteration - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

/// When a layer sounds: once, as a tune, or scattered at random.
struct Score {
    void Describe(Fields& f) {
        f("start", start).AtLeast(0);
        f("tune", tune);
        f("step", step).Above(0);
        f("repeat", repeat).AtLeast(1).AtMost(1000);
        f("scatter", scatter).AtLeast(0).AtMost(1000);
        f("over", over).AtLeast(0);
        f("spread", spread).AtLeast(0).AtMost(4);
    }

    void AddScattered(RecipeLayer& layer) const {
        // Seeded from the layer itself, so it scatters alike at each load. The order of the draws
        // below is part of the result.
        Generator dice(RoundToInt(layer.hz) + scatter);
        for (int i = 0; i < scatter; ++i) {
            // Cuts the time into equal slots with one note in each: with scatter 4 and over 2, the
            // second note falls between 0.5 and 1 second after start.
            const float time = start + over * (static_cast<float>(i) + dice.Fraction()) / static_cast<float>(scatter);
            const float hz = layer.hz * std::exp2(dice.Range(-spread, spread));
            layer.notes.push_back({time, layer.seconds * dice.Range(0.7f, 1.3f), hz, dice.Range(0.4f, 1.0f)});
        }
    }

    void AddTune(RecipeLayer& layer, Fields& f) const {
        std::string text;
        for (int i = 0; i < repeat; ++i) {
            for (const std::string& line : tune) text += line + ' ';
        }
        std::istringstream words(text);
        std::size_t chord = 0;  // where the notes that a "-" holds begin
        float time = start;
        // With step and seconds at 0.1, "A4 - . C5" starts A4 at 0 and holds it for 0.2, rests
        // from 0.2 to 0.3 and starts C5 at 0.3. A "|" takes no time.
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            if (word == "-") {
                for (std::size_t i = chord; i < layer.notes.size(); ++i) layer.notes[i].seconds += step;
            } else {
                // Set for a rest too, so that a "-" after it lengthens nothing.
                chord = layer.notes.size();
                if (word != "." && !AddChord(layer, word, time)) return f.Refuse("tune", word + " is not a note");
            }
            time += step;
        }
    }

    static bool AddChord(RecipeLayer& layer, const std::string& chord, float time) {
        std::istringstream names(chord);
        for (std::string name; std::getline(names, name, '+');) {
            const std::optional<float> hz = name == "x" ? layer.hz : HzOfNote(name);
            if (!hz) return false;
            layer.notes.push_back({time, layer.seconds, *hz, 1});
        }
        return true;
    }

    float start = 0;
    std::vector<std::string> tune{"x"};
    float step = 0.1f;
    int repeat = 1;
    int scatter = 0;
    float over = 0;
    float spread = 0;
};

}  // namespace

void RecipeLayer::Describe(Fields& f) {
    f("wave", wave);
    f("partials", partials).NotEmpty();
    f("mellow", mellow).AtLeast(0);
    f("focus", focus).AtLeast(0.5).AtMost(50);
    f("hz", hz).Above(0).AtMost(HIGHEST_HZ);
    f("glide", glide).Above(0);
    f("vibrato", vibrato);
    f("tremolo", tremolo);
    f("volume", volume).Above(0);
    f("seconds", seconds).Above(0);
    f("attack", attack).Above(0);
    f("decay", decay).AtLeast(0);
    f("release", release).Above(0);

    // The layer's hz and seconds must be read by now, as the notes are built from them. Scatter
    // wins over a tune.
    Score score;
    score.Describe(f);
    notes.clear();
    if (score.scatter > 0) {
        score.AddScattered(*this);
    } else {
        score.AddTune(*this, f);
    }
}

void Recipe::Describe(Fields& f) {
    f("layers", layers).NotEmpty();
    f("peak", peak).Above(0).AtMost(1);
    f("loopLength", loopLength).AtLeast(0);
    f("echo", echo);
    if (echo.x < 0 || echo.y < 0 || echo.y >= 1) f.Refuse("echo", "needs a delay, and a share from 0 to below 1");
    if (Length() > LONGEST_CLIP) f.Refuse("layers", "last more than two minutes");
}

float Recipe::Length() const {
    if (loopLength > 0) return loopLength;
    float end = 0;
    for (const RecipeLayer& layer : layers) {
        for (const RecipeLayer::Note& note : layer.notes)
            end = std::max(end, note.start + note.seconds + layer.release);
    }
    // A note at 1 second that lasts 0.5, with a release of 0.03 and an echo delay of 0.2, gives
    // 1.53 + 3 * 0.2 = 2.13 seconds.
    return end + ECHO_REPEATS * echo.x;
}

}  // namespace engine

namespace platform {

void AudioClip::Describe(Fields& f) { recipe->Describe(f); }

AudioClip::AudioClip() : recipe(std::make_shared<engine::Recipe>()) {}

float AudioClip::Length() const { return recipe->Length(); }

}  // namespace platform
