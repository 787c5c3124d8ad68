#pragma once

#include <string>
#include <vector>

#include "playtest/session.h"

namespace playtest {

/// A picture is taken of each path, at each turn, at each moment.
struct LookOptions {
    std::vector<float> turns{155};
    std::vector<float> moments{0.2f};
    std::string clip;
    float pitch = 25;
    float span = 0;
    int cell = 320;
};

/// What the command line says.
struct Options {
    int seed = 1;
    std::string shots;  // the folder for pictures; none are drawn without it

    int toLevel = 2;
    std::string style = "good";
    int maxAttempts = 100;

    int waves = 1;

    int frames = 0;

    std::string leg;  // of the tour; all of them without one
    int width = 540, height = 960;

    std::vector<std::string> paths;
    LookOptions look;
};

/// One JSON object on one line of the standard output.
class Line {
public:
    Line& Add(std::string_view key, bool value) { return AddRaw(key, value ? "true" : "false"); }
    Line& Add(std::string_view key, int value) { return AddRaw(key, std::to_string(value)); }
    Line& Add(std::string_view key, double value) { return AddRaw(key, fmt::format("{:.2f}", value)); }
    /// A plain word, which needs no escapes.
    Line& Add(std::string_view key, const std::string& word) { return AddRaw(key, '"' + word + '"'); }
    Line& Add(std::string_view key, const char* word) { return Add(key, std::string(word)); }
    Line& AddRaw(std::string_view key, std::string_view json);
    void Print() const;

private:
    std::string members;
};

struct Outcome {
    bool aimReached = false;
    /// Nothing that a player can do moves the game on.
    bool stuck = false;
    Line summary;
};

Outcome CheckAssets(Session& session, const Options& options);
Outcome TakeTour(Session& session, const Options& options);
Outcome PlayCampaign(Session& session, const Options& options);
Outcome PlayEndless(Session& session, const Options& options);
Outcome MonkeyAround(Session& session, const Options& options);
Outcome Look(Session& session, const Options& options);

}  // namespace playtest
