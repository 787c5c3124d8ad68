#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/ref.h"

namespace platform {

/// What a routine can `co_await`, besides another routine. Every wait lasts at least until the next frame, except an
/// `Until` that already holds.
struct NextFrame {};
struct Seconds {  // of game time
    explicit Seconds(float seconds) : seconds(seconds) {}
    float seconds;
};
struct RealSeconds {
    explicit RealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};
/// g++ 12 destroys a lambda written inside `co_await` twice: capture only `this`, references and plain values there.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

/// Work spread over frames; see `Component::StartRoutine`. A routine takes its arguments by value, and is never a
/// capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine();

    /// Runs the next step if its wait is over, and says whether there is more. Passes on what the routine throws.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

struct Routine::promise_type {
    struct Wait {
        bool over;
        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Wait await_transform(NextFrame);
    Wait await_transform(Seconds wait);
    Wait await_transform(RealSeconds wait);
    Wait await_transform(const Until& wait);
    Wait await_transform(Routine&& inner);

    std::function<bool()> isWaitOver;
    std::exception_ptr failure;
};

/// Names a started routine.
class RoutineHandle {
public:
    struct Run;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Run> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// Harmless when the routine has ended, and from inside it.
    void Stop() const;

private:
    std::weak_ptr<Run> run;
};

}  // namespace platform
