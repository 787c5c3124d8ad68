/*
 * Runs a unit's behaviour from a shared profile that lists states and the transitions out of them.
 * The profile checks itself on loading, so that a transition can't lead to an unlisted state. On
 * its own frames, the machine tests the current state's transitions in order, and either changes
 * state or updates the current one. It holds a plain pointer into the profile's list, so that list
 * must not be changed while a machine uses it.
 */
#include "battle/states/finite_state_machine.h"

#include <algorithm>
#include <stdexcept>

#include "battle/states/state.h"
#include "battle/states/state_transition.h"
#include "battle/units/unit.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"

namespace Vostrel {

void TransitionStatePair::Describe(Fields& f) {
    f("transistion", transistion);
    f("state", state);
}

void StateTransitions::Describe(Fields& f) {
    f("state", state);
    f("transitions", transitions);
}

void StateMachineProfile::Describe(Fields& f) {
    f("stateTransitions", stateTransitions).NotEmpty();
    f("InitialState", InitialState);
    f("framesBetweenUpdates", framesBetweenUpdates);
}

void StateMachineProfile::Loaded() {
    // Throws unless the state has exactly one entry. A state with no way out still needs one, with
    // an empty list of transitions.
    const auto expectOnce = [this](Ref<State> state) {
        const auto count = std::ranges::count(stateTransitions, state, &StateTransitions::state);
        if (count == 1) return;
        throw std::invalid_argument(fmt::format("the state {} ({}) is {}", NameOf(state->stateName), state->AssetPath(),
                                                count == 0 ? "not listed" : "listed twice"));
    };
    expectOnce(InitialState);
    for (const StateTransitions& entry : stateTransitions) {
        expectOnce(entry.state);
        for (const TransitionStatePair& pair : entry.transitions) expectOnce(pair.state);
    }
}

const StateTransitions* StateMachineProfile::Find(Ref<State> state) const {
    const auto found = std::ranges::find(stateTransitions, state, &StateTransitions::state);
    return found == stateTransitions.end() ? nullptr : &*found;
}

void FiniteStateMachine::Describe(Fields& f) { f("profile", profile); }

void FiniteStateMachine::Created() {
    owner = Get<Unit>();
    // Gives machines that share a profile different frames. With a period of 5 and an offset of 3,
    // this one ticks on frames 2, 7, 12 and so on.
    randFrameOffset = Random().Range(0, ToInt(profile->framesBetweenUpdates));
}

void FiniteStateMachine::ChangeState(Ref<State> nextState) {
    // Null only before the first state. Switching the machine off leaves it set, so when it is
    // switched on again the old state gets its OnExit before the initial state is entered.
    if (current) {
        lastState = current->state;
        lastState->OnExit(*owner);
    }
    if (const StateTransitions* next = profile->Find(nextState)) {
        // Set before OnEnter, so that CurrentState already gives the new state there. Changing to
        // the same state runs both its OnExit and its OnEnter.
        current = next;
        nextState->OnEnter(*owner);
        return;
    }
    Log::Error(
        "Trying to Change State of unit {} to {} but the state was not found in the State TransitionMap of the {}. "
        "Aborting",
        Owner().name, NameOf(nextState->stateName), profile->AssetName());
}

void FiniteStateMachine::Frame() {
    const unsigned period = profile->framesBetweenUpdates;
    // The test for 0 must come first, since the remainder by 0 is undefined.
    if (period != 0 && (Time::FrameCount() + randFrameOffset) % period == 0 && current) Tick();
}

void FiniteStateMachine::Tick() {
    Unit& unit = *owner;
    for (const TransitionStatePair& pair : current->transitions) {
        // The first transition that holds wins, so their order in the profile is their priority.
        // The new state's OnUpdate waits for the next tick, and the loop must end here because
        // `current` has changed.
        if (pair.transistion->TransitionPredicate(unit)) return Transition(pair);
    }
    current->state->OnUpdate(unit);
}

}  // namespace Vostrel
