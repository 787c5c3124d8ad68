#pragma once

#include <vector>

#include "kit/namespaces.h"
#include "platform/asset.h"

namespace Vostrel {

class State;
class StateTransition;
class Unit;

struct TransitionStatePair {
    void Describe(Fields& f);

    Ref<StateTransition> transistion;
    Ref<State> state;  // where it leads
};

/// The ways out of a state, the most urgent first.
struct StateTransitions {
    void Describe(Fields& f);

    Ref<State> state;
    std::vector<TransitionStatePair> transitions;
};

/// How a kind of unit behaves. It must list, once, every state that it starts in or leads to.
class StateMachineProfile : public Asset {
public:
    void Describe(Fields& f) override;
    void Loaded() override;
    /// Null for a state that is not listed.
    const StateTransitions* Find(Ref<State> state) const;

    std::vector<StateTransitions> stateTransitions;
    Ref<State> InitialState;
    unsigned framesBetweenUpdates = 5;  // 0 never ticks
};

/// Runs a profile for the unit on its object. It starts over whenever it is switched on. Each machine ticks on frames
/// of its own, so that a crowd's thinking is spread out.
class FiniteStateMachine : public Component {
public:
    void Describe(Fields& f) override;

    void ChangeState(Ref<State> nextState);
    void Transition(const TransitionStatePair& transitionStatePair) { ChangeState(transitionStatePair.state); }
    Ref<State> CurrentState() const { return current ? current->state : Ref<State>(); }
    Ref<State> LastState() const { return lastState; }

    Ref<Unit> owner;

private:
    void Created() override;
    void Enabled() override { ChangeState(profile->InitialState); }
    void Frame() override;
    void Tick();

    Ref<StateMachineProfile> profile;
    const StateTransitions* current = nullptr;  // in the profile
    Ref<State> lastState;
    unsigned randFrameOffset = 0;
};

/// A test with its latest answer, for a debugging view.
struct StateTransistionValueDebug {
    Color GetColor() const { return value ? Color{0, 1, 0} : Color{1, 0, 0}; }

    Ref<StateTransition> transition;
    bool value = false;
};

/// A change of state, for a debugging view.
struct StateTransistionDebug {
    Ref<Unit> target;
    Ref<StateTransition> transition;
    Ref<State> nextState;
};

}  // namespace Vostrel
