/*
 * Answers the yes-or-no questions that decide when a unit changes state. Callers use
 * TransitionPredicate, which gets the plain answer from TransitionPredicatImpl and turns it round
 * if `not_` is set. An implementation must therefore leave `not_` alone. A test that lacks what it
 * asks about, such as a target or an agent, answers false, which `not_` makes true.
 */
#include "battle/states/state_transition.h"

#include <algorithm>

#include "battle/units/unit.h"
#include "platform/fields.h"
#include "platform/navigation.h"

namespace Vostrel {

namespace {

// Serves both as the distance looked ahead on the path and as the reach of the search for ground
// under a target.
constexpr float AREA_REACH = 0.8f;

}  // namespace

// The member has an underscore because `not` is a reserved word in C++. Subclasses with fields of
// their own must call this, or the setting is not read.
void StateTransition::Describe(Fields& f) { f("not", not_); }

void CombinedStateTransition::Describe(Fields& f) {
    StateTransition::Describe(f);
    f("operator", operator_);
    f("transistions", transistions);
}

bool CombinedStateTransition::TransitionPredicatImpl(const Unit& unit) const {
    // Asks through the public method, so each part applies its own `not_` before the results are
    // joined. The whole may then be turned round once more.
    const auto holds = [&unit](const Ref<StateTransition>& test) { return test->TransitionPredicate(unit); };
    // Stops at the first part that settles the answer. An empty list holds for `and_` and fails
    // for `or_`.
    return operator_ == CombinedStateTransitionOperator::and_ ? std::ranges::all_of(transistions, holds)
                                                              : std::ranges::any_of(transistions, holds);
}

void StateTransitionAreaMask::Describe(Fields& f) {
    StateTransition::Describe(f);
    f("areaMask", areaMask);
}

bool StateTransitionAreaMask::TransitionPredicatImpl(const Unit& unit) const {
    // One shared bit is enough: a mask of 5 accepts area 4, since 5 & 4 = 4. The default mask of
    // -1 has all bits set.
    return unit.agent && (unit.agent->AreasAhead(AREA_REACH) & areaMask) != 0;
}

bool StateTransitionTargetAreaMask::TransitionPredicatImpl(const Unit& unit) const {
    if (!unit.HasTarget()) return false;
    const auto ground = Navigation::Sample(unit.CurrentTarget()->Position(), AREA_REACH);
    // No ground found near the target counts as false, the same as having no target.
    return ground && (ground->area & areaMask) != 0;
}

void StateTransitionCanReachDestination::Describe(Fields& f) {
    StateTransition::Describe(f);
    f("samplePosition", samplePosition);
}

bool StateTransitionCanReachDestination::TransitionPredicatImpl(const Unit& unit) const {
    return unit.CanReachDestination(samplePosition);
}

bool StateTransitionCanReachTarget::TransitionPredicatImpl(const Unit& unit) const {
    return unit.HasTarget() && unit.CanReachTarget();
}

void StateTransitionHasEffect::Describe(Fields& f) {
    StateTransition::Describe(f);
    f("effectMask", effectMask);
}

bool StateTransitionHasEffect::TransitionPredicatImpl(const Unit& unit) const { return unit.HasEffects(effectMask); }

bool StateTransitionHasTarget::TransitionPredicatImpl(const Unit& unit) const { return unit.HasTarget(); }

bool StateTransitionIsBeingAttacked::TransitionPredicatImpl(const Unit& unit) const { return unit.IsBeingAttacked(); }

void StateTransitionIsBlocked::Describe(Fields& f) {
    StateTransition::Describe(f);
    f("time", time);
}

// Reaching the time exactly is enough: with `time` at 2, it holds from a congestion time of 2 on.
bool StateTransitionIsBlocked::TransitionPredicatImpl(const Unit& unit) const { return time <= unit.CongestionTime(); }

bool StateTransitionTargetInAttackRange::TransitionPredicatImpl(const Unit& unit) const { return unit.TargetInRange(); }

bool StateTransitionTargetInSight::TransitionPredicatImpl(const Unit& unit) const { return unit.TargetInSight(); }

void StateTransitionTargetlessFor::Describe(Fields& f) {
    StateTransition::Describe(f);
    f("duration", duration);
}

bool StateTransitionTargetlessFor::TransitionPredicatImpl(const Unit& unit) const {
    return unit.TargetlessFor(duration);
}

void StateTransitionTargetType::Describe(Fields& f) {
    StateTransition::Describe(f);
    f("unitType", unitType);
}

bool StateTransitionTargetType::TransitionPredicatImpl(const Unit& unit) const {
    // Turned round, this also holds for a unit with no target at all. To ask for a target of
    // another kind, join it with StateTransitionHasTarget.
    return unit.HasTarget() && unit.CurrentTarget()->Is(unitType);
}

}  // namespace Vostrel
