#pragma once

#include "kit/namespaces.h"

namespace Vostrel {

enum class WaitClock { Game, Real };

/// Wait, then call: the named waits of managers and screens. They run as the host's routines, so they end with its
/// object's activity. A host makes public the names that it offers.
template <class Host>
class Waits {
protected:
    explicit Waits(WaitClock clock) : Waits(clock, clock) {}
    /// The waits that take the action first follow `actionFirst`.
    Waits(WaitClock clock, WaitClock actionFirst) : clock(clock), actionFirstClock(actionFirst) {}

    RoutineHandle WaitToExecute(Action function, float delay) {
        return Wait(actionFirstClock, delay, std::move(function));
    }
    RoutineHandle WaitToExecute(float delay, Action function) { return Wait(clock, delay, std::move(function)); }
    RoutineHandle WaitFor(float time, Action function) { return Wait(clock, time, std::move(function)); }
    RoutineHandle WaitForExecute(float delay, Action execute) { return Wait(clock, delay, std::move(execute)); }
    /// The next frame, even while the game is paused.
    RoutineHandle WaitNextFrameToExecute(Action function) {
        return HostComponent().StartRoutine(CallNextFrame(std::move(function)));
    }

private:
    Component& HostComponent() { return static_cast<Host&>(*this); }

    RoutineHandle Wait(WaitClock on, float seconds, Action function) {
        Component& host = HostComponent();
        return on == WaitClock::Game ? host.After(seconds, std::move(function))
                                     : host.AfterReal(seconds, std::move(function));
    }

    static Routine CallNextFrame(Action function) {
        co_await NextFrame();
        if (function) function();
    }

    WaitClock clock, actionFirstClock;
};

}  // namespace Vostrel
