#pragma once

#include <deque>
#include <vector>

#include "engine/system.h"
#include "platform/input.h"

namespace engine {

/// Turns the queue of raw events into what each frame sees.
class InputState : public System {
public:
    struct RawEvent {
        enum class Kind { Press, Move, Release, Wheel, Back, Key, Cancel };

        Kind kind;
        int finger = 0;
        Vec2 point;  // a wheel's turn is its y
        char letter = 0;
    };

    InputState() : System(Phase::Input) {}
    void Step() override;

    std::deque<RawEvent> queue;
    std::vector<Touch> touches;
    Vec2 mousePosition{-1};
    bool mouseHovered = false;  // it moved in this frame without being pressed
    float wheelTurn = 0;
    bool backWentDown = false;
    char letterPressed = 0;
    bool touchSupported = false;

private:
    /// False for an event that must wait for the next frame.
    bool Take(const RawEvent& event);
    bool TakeFinger(const RawEvent& event);
    bool CancelTouches();
};

inline bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace engine
