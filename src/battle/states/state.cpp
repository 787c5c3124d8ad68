/*
 * Implements what units do in each state: on entering, at each update and on leaving. The states
 * are shared, so whatever must last between calls, such as the target, sight range or attack mode,
 * is written to the unit. Most updates search for a target with a filter of their own and then
 * move or turn the unit. They don't change state themselves: the machine's transitions read the
 * results on a later tick.
 */
#include "battle/states/state.h"

#include "battle/units/unit.h"
#include "platform/animation.h"
#include "platform/fields.h"
#include "platform/navigation.h"
#include "platform/time.h"

namespace Vostrel {

namespace {

// Compares squares to save a root: for a range of 5 the squared distance must be below 25. A
// candidate exactly at the range is not nearer.
bool IsNearerThan(const Unit& a, const Unit& b, float range) {
    return SquaredDistance(a.Position(), b.Position()) < range * range;
}

bool TargetsBarrier(const Unit& unit) { return unit.HasTarget() && unit.CurrentTarget()->Is(UnitType::Barrier); }

void Chase(Unit& unit) {
    unit.AnimateMoving();
    if (unit.HasTarget()) unit.MoveToTarget();
}

// Far barriers are left out of the search, while other kinds pass whatever their distance. The
// range and mode are then set to suit the target found, and stay on the unit after it leaves the
// state.
void ChooseRangedTarget(Unit& unit) {
    const UnitSettings& settings = *unit.settings;
    unit.SearchTarget(UnitType::All, [&](const Unit& candidate) {
        return !candidate.Is(UnitType::Barrier) || IsNearerThan(unit, candidate, settings.secondaryAttackRange);
    });
    const bool barrier = TargetsBarrier(unit);
    unit.attackRange = barrier ? settings.secondaryAttackRange : settings.attackRange;
    unit.SetAttackMode(barrier ? AttackMode::Secondary : AttackMode::Primary);
}

}  // namespace

void StateAttacking::OnEnter(Unit& unit) const { unit.StopMoving(); }

void StateAttacking::OnUpdate(Unit& unit) const {
    // With the last attack at 10 and 1.5 between attacks, nothing happens before 11.5. The strike
    // comes on the first update from then on.
    if (Time::Now() < unit.lastAttackTime + unit.AttackDeltaTime()) return;
    // A repeated strike starts the running clip again instead of fading it into itself.
    if (unit.clipPlayer && unit.clipPlayer->CurrentClip() == "Attacking") {
        unit.clipPlayer->Restart();
    } else {
        unit.FadeToClip("Attacking", 0.3f);
    }
    unit.AttackTarget();
}

void StateIdle::OnEnter(Unit& unit) const {
    unit.StopMoving();
    // Undoes any other sight range that the unit was given before.
    unit.sightRange = unit.defaultSightRange;
}

void StateIdle::OnUpdate(Unit& unit) const {
    unit.SearchTarget(UnitType::All);
    if (unit.HasTarget()) unit.RotateTowardTarget();
}

void StateFollowTarget::OnEnter(Unit& unit) const { Chase(unit); }

void StateFollowTarget::OnUpdate(Unit& unit) const {
    // The mask is 1 | 2 = 3, which shares no bit with Barrier (4), so barriers are not chased from
    // here on.
    unit.SearchTarget(UnitType::Range | UnitType::Melee);
    Chase(unit);
}

void StateGoToFinish::OnEnter(Unit& unit) const {
    unit.FadeToClip("Moving", 0.2f);
    // The march starts without a target, so transitions that ask for one wait until an update has
    // found it.
    unit.SetCurrentTarget(nullptr);
    unit.sightRange = unit.defaultSightRange;
}

void StateGoToFinish::OnUpdate(Unit& unit) const {
    unit.Is(UnitType::Range) ? ChooseRangedTarget(unit) : unit.SearchTarget(UnitType::All);
    unit.MoveToFinishLine();
    unit.AnimateMoving();
}

void StateClearPath::Describe(Fields& f) { f("SightRange", SightRange); }

void StateClearPath::OnEnter(Unit& unit) const {
    // Must come before the target is dropped, as it is the only link to the barrier being given
    // up.
    if (TargetsBarrier(unit)) unit.CurrentTarget()->SetReacheable(false);
    unit.SetCurrentTarget(nullptr);
}

void StateClearPath::OnUpdate(Unit& unit) const {
    unit.SearchTarget(UnitType::All, [&unit](const Unit& candidate) {
        // Barriers count only within the unit's present attack range, that distance included.
        // Other kinds pass at any distance.
        return !candidate.Is(UnitType::Barrier) ||
               glm::distance(unit.Position(), candidate.Position()) <= unit.AttackRange();
    });
}

void StateIncapacitated::OnEnter(Unit& unit) const {
    if (unit.agent) {
        // OnExit undoes these two steps in the opposite order, so position updates are on only
        // while the agent is. A unit may lack an agent or a clip player, and each is handled on
        // its own.
        unit.agent->updatesPosition = false;
        unit.agent->SetOn(false);
    }
    if (unit.clipPlayer) unit.clipPlayer->Pause();
}

void StateIncapacitated::OnExit(Unit& unit) const {
    if (unit.agent) {
        unit.agent->SetOn(true);
        unit.agent->updatesPosition = true;
    }
    if (unit.clipPlayer) unit.clipPlayer->Resume();
}

void StateHoldPosition::Describe(Fields& f) { f("chargeRange", chargeRange).AtLeast(0); }

void StateHoldPosition::OnEnter(Unit& unit) const {
    unit.StopMoving();
    unit.FadeToClip("Idle", 0.2f);
    unit.sightRange = unit.defaultSightRange;
}

void StateHoldPosition::OnUpdate(Unit& unit) const {
    unit.SightScan();
    unit.SearchTarget(UnitType::All, [&](const Unit& candidate) { return TargetPredicate(unit, candidate); });
}

// Any one of three grounds is enough, and a candidate with no state yet is judged by the other
// two. The last compares distances to the candidate's own finish: with the holder 10 away and the
// candidate 8, 100 > 64, so it has got past.
bool StateHoldPosition::TargetPredicate(const Unit& holder, const Unit& candidate) const {
    if (IsNearerThan(holder, candidate, chargeRange)) return true;
    const Ref<State> state = candidate.CurrentState();
    if (state && state->stateName == StateName::Attacking) return true;
    const Vec3 finish = candidate.finishLinePos;
    return SquaredDistance(holder.Position(), finish) > SquaredDistance(candidate.Position(), finish);
}

}  // namespace Vostrel
