/*
 * Runs coroutines that belong to components. Each co_await stores a condition in the promise, and
 * Routine::Step polls it and resumes the body once it holds. The scheduler owns the runs, while
 * components and handles hold weak pointers. Stopping a run just marks it, and StepRoutines, which
 * has to be called regularly, steps the rest and then frees the marked ones.
 */
#include "engine/scene/routines.h"

#include "engine/clock.h"
#include "engine/system.h"

namespace platform {

using engine::Clock;
using engine::TheClock;

/// A stopped run is freed later, by the scheduler, since it may have stopped itself.
struct RoutineHandle::Run {
    Routine routine;
    Ref<Object> host;
    std::string name;
    bool stopped = false;

    void Step() {
        // Stays false if the routine throws, so a failed one counts as finished.
        bool more = false;
        engine::Guard(host, [&] { more = routine.Step(); });
        if (!more) stopped = true;
    }
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineHandle::Run>> runs;
};

std::function<bool()> Timer(double Clock::*time, float seconds) {
    const Clock& clock = TheClock();
    // Remembering the frame makes even a wait of 0 seconds last until the next one. The tolerance
    // keeps a rounding error in the summed time from costing an extra frame.
    return [&clock, time, frame = clock.frame, due = clock.*time + seconds - Clock::TOLERANCE] {
        return clock.frame != frame && clock.*time >= due;
    };
}

// Takes its arguments by value, because they must live in the coroutine's frame until the wait is
// over.
template <class Wait>
Routine CallAfter(Wait wait, Action action) {
    co_await wait;
    if (action) action();
}

}  // namespace

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

bool Routine::Step() {
    promise_type& promise = coroutine.promise();
    if (promise.isWaitOver && !promise.isWaitOver()) return true;
    // Cleared before resuming, since the body sets a new condition at its next co_await and a
    // finished one must not be polled again.
    promise.isWaitOver = nullptr;
    coroutine.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return !coroutine.done();
}

using Wait = Routine::promise_type::Wait;

Wait Routine::promise_type::await_transform(NextFrame) { return await_transform(Seconds(0)); }

Wait Routine::promise_type::await_transform(Seconds wait) {
    isWaitOver = Timer(&Clock::now, wait.seconds);
    return {false};
}

Wait Routine::promise_type::await_transform(RealSeconds wait) {
    isWaitOver = Timer(&Clock::realNow, wait.seconds);
    return {false};
}

Wait Routine::promise_type::await_transform(const Until& wait) {
    // A condition that already holds lets the body go on within the same step.
    if (wait.condition()) return {true};
    isWaitOver = wait.condition;
    return {false};
}

Wait Routine::promise_type::await_transform(Routine&& inner) {
    // The inner routine becomes a condition, so each poll of the outer one steps it. Its first
    // step is taken at once, by the test in the overload for Until. The shared pointer is there
    // because a condition must be copyable and a Routine is moved.
    return await_transform(Until([kept = std::make_shared<Routine>(std::move(inner))] { return !kept->Step(); }));
}

bool RoutineHandle::IsRunning() const {
    const auto locked = run.lock();
    return locked && !locked->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto locked = run.lock()) locked->stopped = true;
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (!host->IsActiveInScene() || engineState.destroyed) return {};
    const auto run =
        std::make_shared<RoutineHandle::Run>(RoutineHandle::Run{std::move(routine), host, std::string(name)});
    // Drops the pointers to freed runs, so the list doesn't grow with each routine ever started.
    std::erase_if(hostedRoutines, [](const auto& hosted) { return hosted.expired(); });
    hostedRoutines.push_back(run);
    RunState<Scheduler>().runs.push_back(run);
    // The body runs up to its first wait before the caller gets the handle. The run is listed by
    // then, so StopRoutines called from inside it finds it.
    run->Step();
    return RoutineHandle(run);
}

RoutineHandle Component::After(float seconds, Action action, std::string_view name) {
    return StartRoutine(CallAfter(Seconds(seconds), std::move(action)), name);
}

RoutineHandle Component::AfterReal(float seconds, Action action, std::string_view name) {
    return StartRoutine(CallAfter(RealSeconds(seconds), std::move(action)), name);
}

void Component::StopRoutines(std::string_view name) {
    for (const auto& hosted : hostedRoutines) {
        if (const auto run = hosted.lock(); run && run->name == name) run->stopped = true;
    }
}

void Component::StopAllRoutines() {
    for (const auto& hosted : hostedRoutines) RoutineHandle(hosted).Stop();
    hostedRoutines.clear();
}

}  // namespace platform

void engine::StepRoutines() {
    auto& runs = RunState<Scheduler>().runs;
    // The count is fixed beforehand: a routine started during the pass has taken its first step
    // already and waits for the next pass. Indices stay valid when such a start makes the vector
    // grow.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        if (!runs[i]->stopped) runs[i]->Step();
    }
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

// Handles left over find their weak pointer expired and report that nothing is running.
void engine::DropAllRoutines() { RunState<Scheduler>().runs.clear(); }
