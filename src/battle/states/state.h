#pragma once

#include "kit/namespaces.h"
#include "platform/asset.h"

namespace Vostrel {

class Unit;

enum class StateName { Attacking, Idle, FollowingTarget, GoingToFinish, ClearPath, Incapacitated, HoldPosition };

/// What a unit is doing. One asset serves every unit whose profile names it, so it keeps nothing about any.
class State : public Asset {
public:
    virtual void OnEnter(Unit&) const {}
    /// At each tick in which no transition fires.
    virtual void OnUpdate(Unit&) const {}
    virtual void OnFixedUpdate(Unit&) const {}
    virtual void OnExit(Unit&) const {}

    const StateName stateName;

protected:
    explicit State(StateName stateName) : stateName(stateName) {}
};

/// Stands, and strikes the current target as often as it can.
class StateAttacking : public State {
public:
    StateAttacking() : State(StateName::Attacking) {}
    void OnEnter(Unit& unit) const override;
    void OnUpdate(Unit& unit) const override;
};

/// Stands, and faces the best target.
class StateIdle : public State {
public:
    StateIdle() : State(StateName::Idle) {}
    void OnEnter(Unit& unit) const override;
    void OnUpdate(Unit& unit) const override;
};

/// Sets off toward the current target, whatever it is; each update then chases the nearest fighter instead.
class StateFollowTarget : public State {
public:
    StateFollowTarget() : State(StateName::FollowingTarget) {}
    void OnEnter(Unit& unit) const override;
    void OnUpdate(Unit& unit) const override;
};

/// Marches, with an eye on the best target. A ranged unit takes on barriers with its secondary attack.
class StateGoToFinish : public State {
public:
    StateGoToFinish() : State(StateName::GoingToFinish) {}
    void OnEnter(Unit& unit) const override;
    void OnUpdate(Unit& unit) const override;
};

/// Gives up on a barrier, which nobody targets for the rest of its life, and looks for one within reach.
class StateClearPath : public State {
public:
    StateClearPath() : State(StateName::ClearPath) {}
    void Describe(Fields& f) override;
    void OnEnter(Unit& unit) const override;
    void OnUpdate(Unit& unit) const override;

    float SightRange = 0;
};

/// Neither walks nor moves a limb.
class StateIncapacitated : public State {
public:
    StateIncapacitated() : State(StateName::Incapacitated) {}
    void OnEnter(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// Stands guard, and picks only on those who come near, attack, or get past.
class StateHoldPosition : public State {
public:
    StateHoldPosition() : State(StateName::HoldPosition) {}
    void Describe(Fields& f) override;
    void OnEnter(Unit& unit) const override;
    void OnUpdate(Unit& unit) const override;
    bool TargetPredicate(const Unit& holder, const Unit& candidate) const;

    float chargeRange = 5;
};

}  // namespace Vostrel
