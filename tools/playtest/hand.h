#pragma once

#include <optional>
#include <vector>

#include "playtest/session.h"

namespace playtest {

/// One finger on the screen. Every gesture steps the game for as long as it takes.
class Hand {
public:
    explicit Hand(Session& session) : session(session) {}

    /// A pixel at which a press would reach the object; none when it is hidden, covered or off the screen.
    static std::optional<Vec2> PointOn(Ref<Object> object);
    /// Whether it has a button or toggle that is switched on and can be reached.
    static bool CanPress(Ref<Object> object);
    /// Every object that `CanPress`, the frontmost first.
    static std::vector<Ref<Object>> Pressables();
    /// The object of the frontmost graphic that stops a press at that pixel; none where the press reaches the world.
    static Ref<Object> LandsOn(Vec2 point);

    /// False, and nothing happens, unless it `CanPress`.
    bool Press(Ref<Object> object);
    void Tap(Vec2 point) { Drag(point, point); }
    void Drag(Vec2 from, Vec2 to);
    /// Between two points of the world.
    void Stroke(Vec3 from, Vec3 to);

private:
    Session& session;
};

}  // namespace playtest
