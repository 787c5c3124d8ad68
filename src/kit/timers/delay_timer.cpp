/*
 * Runs delayed tasks as routines on a host component and keeps the keyed ones in per-run state, so
 * that they can be stopped by key. A repeating task is a chain of single delays: `StartPeriod`
 * waits, `EndPeriod` runs the task and starts the next period. Each period starts on the host used
 * last, whichever call named it.
 */
#include "kit/timers/delay_timer.h"

#include <map>
#include <set>

#include "platform/run_state.h"

namespace Vostrel {

namespace {

struct KeyedRoutine {
    Ref<Component> host;
    RoutineHandle routine;
};

struct Timers {
    Ref<Component> lastHost;
    std::map<std::string, KeyedRoutine> CanStopTaskDic;
    // Keys stopped since they were last started. `EndPeriod` reads this to see that a task has
    // stopped itself.
    std::set<std::string> StopKeys;
};

Component& Host(Ref<Component> behaviour) { return *(RunState<Timers>().lastHost = behaviour); }

Routine RunWhen(std::function<bool()> condition, Action task) {
    // Held in the routine itself, so the condition lives through the whole wait.
    const Until fulfilled(std::move(condition));
    co_await fulfilled;
    task();
}

void StartPeriod(float delay, const Action& task, const std::string& key);

void EndPeriod(float delay, const Action& task, const std::string& key) {
    Timers& timers = RunState<Timers>();
    // A stopped key is no longer in the map, so its task does not run again.
    if (!timers.lastHost || !timers.CanStopTaskDic.contains(key)) return;
    task();
    // The task may have stopped its own key.
    if (timers.StopKeys.erase(key) == 0 && timers.lastHost) StartPeriod(delay, task, key);
}

void StartPeriod(float delay, const Action& task, const std::string& key) {
    Timers& timers = RunState<Timers>();
    timers.CanStopTaskDic[key] = {timers.lastHost, timers.lastHost->After(delay, [=] { EndPeriod(delay, task, key); })};
}

}  // namespace

void DelayTimer::Schedule(Ref<Component> behaviour, float delay, Task task, bool IsUnscaleTime) {
    Component& host = Host(behaviour);
    IsUnscaleTime ? host.AfterReal(delay, std::move(task)) : host.After(delay, std::move(task));
}

void DelayTimer::Schedile_Untils(Ref<Component> behaviour, std::function<bool()> waitUntil, Task task) {
    Host(behaviour).StartRoutine(RunWhen(std::move(waitUntil), std::move(task)));
}

void DelayTimer::StartSchedule(Ref<Component> behaviour, float delay, Task task, const std::string& key, bool isLool) {
    Component& host = Host(behaviour);
    Timers& timers = RunState<Timers>();
    // A mark left by an earlier stop would end the new repetition after its first period.
    timers.StopKeys.erase(key);
    if (isLool) return StartPeriod(delay, task, key);
    timers.CanStopTaskDic[key] = {host, host.After(delay, std::move(task))};
}

void DelayTimer::StopSchedule(Ref<Component> behaviour, const std::string& key) {
    Timers& timers = RunState<Timers>();
    // Taking the entry out is enough to end a repeating task, even when the host differs and its
    // routine is left running: `EndPeriod` no longer finds the key.
    const auto entry = timers.CanStopTaskDic.extract(key);
    if (!entry) return;
    // `Host` also makes this component the one on which other repeating tasks start their next
    // period.
    if (entry.mapped().host == Host(behaviour)) entry.mapped().routine.Stop();
    timers.StopKeys.insert(key);
}

}  // namespace Vostrel
