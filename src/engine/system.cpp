/*
 * Steps the living systems of one phase in the order they were built.
 */
#include "engine/system.h"

#include "platform/log.h"

namespace engine {

namespace {
std::vector<System*> systems;
}

System::System(Phase phase) : phase(phase) { systems.push_back(this); }

System::~System() { std::erase(systems, this); }

void System::StepAll(Phase phase) {
    // By index, since a Step may build a system, which can move the list's storage.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (systems[i]->phase == phase) Guard({}, [&] { systems[i]->Step(); });
    }
}

void LogFailure(Ref<Object> where, const std::exception& failure) {
    Log::Error("{}{}", where ? where->Path() + ": " : "", failure.what());
}

}  // namespace engine
