#pragma once

#include <exception>

#include "platform/component.h"
#include "platform/run_state.h"

namespace engine {

using namespace platform;

/// The places of the engine's systems in a frame, in order. The game's own steps run between them.
enum class Phase {
    Input,
    Pointer,
    Physics,  // after the physics steps of the components, once for each fixed step
    // The start steps, frame steps, routines and tweens run here.
    Services,
    Navigation,
    Animation,
    Particles,
    // The after-frame steps, destruction and scene changes run here.
    Cameras,
    Layout,
    Visibility,
    Audio,
};

/// A part of the engine that has work in every frame. Keep it in `RunState`: it is stepped from its first use on.
class System {
public:
    explicit System(Phase phase);
    System(const System&) = delete;
    virtual ~System();

    virtual void Step() = 0;

    static void StepAll(Phase phase);

private:
    Phase phase;
};

void LogFailure(Ref<Object> where, const std::exception& failure);

/// Every call from the engine into the game goes through here, so that a failure is logged and play goes on.
template <class Call>
void Guard(Ref<Object> where, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogFailure(where, failure);
    }
}

}  // namespace engine
