#pragma once

#include <functional>
#include <string>

#include "kit/namespaces.h"

namespace Vostrel {

/// Tasks that run later, as routines on the component given as host.
class DelayTimer {
public:
    using Task = Action;

    static void Schedule(Ref<Component> behaviour, float delay, Task task, bool IsUnscaleTime = false);
    static void Schedile_Untils(Ref<Component> behaviour, std::function<bool()> waitUntil, Task task);
    /// Runs once, or with `isLool` every `delay` seconds of game time until its key is stopped. Each new period moves
    /// to the host of the latest call of this class.
    static void StartSchedule(Ref<Component> behaviour, float delay, Task task, const std::string& key, bool isLool);
    static void StopSchedule(Ref<Component> behaviour, const std::string& key);
};

}  // namespace Vostrel
