#pragma once

#include <vector>

#include "battle/bonuses/unit_effect.h"
#include "battle/data/unit_type.h"

namespace Vostrel {

/// A question about a unit. This one always holds.
class StateTransition : public Asset {
public:
    void Describe(Fields& f) override;
    bool TransitionPredicate(const Unit& unit) const { return TransitionPredicatImpl(unit) != not_; }

    bool not_ = false;  // "not" in a file: turns the answer round

protected:
    virtual bool TransitionPredicatImpl(const Unit&) const { return true; }
};

enum class CombinedStateTransitionOperator { and_, or_ };

class CombinedStateTransition : public StateTransition {
    void Describe(Fields& f) override;
    bool TransitionPredicatImpl(const Unit& unit) const override;

    CombinedStateTransitionOperator operator_ = CombinedStateTransitionOperator::and_;
    std::vector<Ref<StateTransition>> transistions;
};

/// The ground just ahead on the unit's path has one of these areas.
class StateTransitionAreaMask : public StateTransition {
protected:
    void Describe(Fields& f) override;
    bool TransitionPredicatImpl(const Unit& unit) const override;

    int areaMask = -1;
};

/// The ground under the target has one of these areas.
class StateTransitionTargetAreaMask : public StateTransitionAreaMask {
    bool TransitionPredicatImpl(const Unit& unit) const override;
};

class StateTransitionCanReachDestination : public StateTransition {
    void Describe(Fields& f) override;
    bool TransitionPredicatImpl(const Unit& unit) const override;

    bool samplePosition = true;
};

class StateTransitionCanReachTarget : public StateTransition {
    bool TransitionPredicatImpl(const Unit& unit) const override;
};

/// The unit is under every one of these effects.
class StateTransitionHasEffect : public StateTransition {
    void Describe(Fields& f) override;
    bool TransitionPredicatImpl(const Unit& unit) const override;

    UnitEffectType effectMask = UnitEffectType::None;
};

class StateTransitionHasTarget : public StateTransition {
    bool TransitionPredicatImpl(const Unit& unit) const override;
};

class StateTransitionIsBeingAttacked : public StateTransition {
    bool TransitionPredicatImpl(const Unit& unit) const override;
};

/// `Unit::CongestionTime` has reached `time`.
class StateTransitionIsBlocked : public StateTransition {
    void Describe(Fields& f) override;
    bool TransitionPredicatImpl(const Unit& unit) const override;

    float time = 0;
};

class StateTransitionTargetInAttackRange : public StateTransition {
    bool TransitionPredicatImpl(const Unit& unit) const override;
};

class StateTransitionTargetInSight : public StateTransition {
    bool TransitionPredicatImpl(const Unit& unit) const override;
};

class StateTransitionTargetlessFor : public StateTransition {
    void Describe(Fields& f) override;
    bool TransitionPredicatImpl(const Unit& unit) const override;

    float duration = 0;
};

/// The target is of one of these kinds.
class StateTransitionTargetType : public StateTransition {
    void Describe(Fields& f) override;
    bool TransitionPredicatImpl(const Unit& unit) const override;

    UnitType unitType = UnitType::None;
};

}  // namespace Vostrel
