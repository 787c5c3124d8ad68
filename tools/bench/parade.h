#pragma once

#include <vector>

#include "scratch_game.h"

namespace bench {

/// Where everyone of a benchmark stands. Three in five march up and down for ever; the others
/// stand in pairs and fight.
class Parade : public ScratchGame {
public:
    enum class Role { Marcher, Rioter, Policeman };
    struct Place {
        Role role;
        Vec3 position;
    };

    /// By then everyone has spawned, the pools have stopped growing and the ranks have broken up.
    static constexpr int WARM_UP_FRAMES = 1200;
    /// The same stretch of the march at every size.
    static constexpr int TIMED_FRAMES = 1200;

    explicit Parade(int headCount);

    /// A field just wide enough, so that the crowd is as dense at every size.
    void LayField() const;

    static Vec3 FirstGoal(Vec3 start);
    /// The other end of the march once `goal` is near, else `goal`.
    static Vec3 NextGoal(Vec3 position, Vec3 goal);
    /// Marchers are looked at on one frame in this many.
    static constexpr int TURN_PERIOD = 20;

    std::vector<Place> places;
};

}  // namespace bench
