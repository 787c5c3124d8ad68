#pragma once

namespace engine {

/// What `platform::Time` reads, in seconds.
struct Clock {
    /// Lets a wait that is a whole number of frames end in its frame, whatever the rounding.
    static constexpr double TOLERANCE = 1e-6;

    void Advance(double realSeconds);
    /// Whether another fixed step fits into the game time so far; counts it if so.
    bool TakeFixedStep();

    double now = 0, realNow = 0, sceneStart = 0, fixedNow = 0;
    float delta = 0, realDelta = 0, scale = 1;
    int frame = 0;
    int holds = 0;  // while there are any, game time stands still whatever its scale
    bool inFixedStep = false;
};

Clock& TheClock();

}  // namespace engine
