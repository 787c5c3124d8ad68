/*
 * Finds units of the opposite side with a sphere query, filters and ranks them, and keeps one as
 * the current target. GetTargets refreshes inSight only when the last scan is old enough, then
 * rebuilds and sorts targetable on each call, and GetTarget takes its front. SetCurrentTarget also
 * maintains the targetedByRange mark that the filter reads.
 */
#include <algorithm>
#include <stdexcept>

#include "battle/units/unit.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace Vostrel {

// Weights are added to squared distances, so they shift a rank rather than decide it: a Melee 10
// away scores 100 + 2000 = 2100 and loses to a Range 40 away at 1600 + 10 = 1610.
int UnitTypePriorityWeight::GetWeight(UnitType type) {
    if (type == UnitType::Range) return 10;
    if (type == UnitType::Melee) return 2000;
    if (type == UnitType::Barrier) return 20000;
    throw std::out_of_range("only a single kind of unit has a priority weight");
}

void Unit::SightScan() {
    lastSightScanTime = Time::Now();
    const auto look = [this](float radius) {
        return Physics::OverlapSphere(Position(), radius, OppositeSideLayerMask(), sightColliders);
    };

    int found = 0;
    if (settings->incrementalSightScan) {
        const int steps = settings->sightScanSteps;
        // Widens the sphere until something is hit: range 12 in 4 steps tries 0, 3, 6, 9 and 12.
        // Units beyond the first successful radius stay out of inSight until a later scan.
        for (int step = 0; step <= steps && found == 0; ++step) {
            found = look(SightRange() * static_cast<float>(step) / static_cast<float>(steps));
        }
    } else {
        found = look(SightRange());
    }

    inSight.clear();
    for (const Ref<Unit>& unit : Of(std::span(sightColliders).first(found))) inSight.emplace_back(unit);
}

float Unit::TargetRank(const Unit& target) const {
    const int weight = prioritiseTargetByType ? UnitTypePriorityWeight::GetWeight(target.GetUnitType()) : 0;
    return SquaredDistance(target.Position(), Position()) + static_cast<float>(weight);
}

// The result is a member buffer that the next call overwrites.
const std::vector<Ref<Unit>>& Unit::GetTargets(UnitType targetedUnitTypes, const TargetPredicate& targetPredicate) {
    if (Time::Now() >= lastSightScanTime + maxSightScanDelay) SightScan();

    targetable.clear();
    for (const UnitLife& seen : inSight) {
        const Ref<Unit> unit = seen.Get();
        if (!unit || !unit->Is(targetedUnitTypes) || !unit->reacheable) continue;
        if (unit->targetedByRange && Is(UnitType::Range)) continue;
        if (!targetPredicate || targetPredicate(*unit)) targetable.push_back(unit);
    }
    std::ranges::sort(targetable, {}, [this](const Ref<Unit>& unit) { return TargetRank(*unit); });
    return targetable;
}

Ref<Unit> Unit::GetTarget(UnitType targetedUnitTypes, const TargetPredicate& targetPredicate) {
    // When nothing fits, the old target stays; SearchTarget is the variant that drops it.
    if (GetTargets(targetedUnitTypes, targetPredicate).empty()) return {};
    SetCurrentTarget(targetable.front());
    return currentTarget;
}

void Unit::SearchTarget(UnitType unitType, const TargetPredicate& targetPredicate) {
    if (!GetTarget(unitType, targetPredicate)) SetCurrentTarget(nullptr);
}

Ref<Unit> Unit::TryFindTarget() { return TargetInSight() ? currentTarget : GetTarget(UnitType::All); }

void Unit::SetCurrentTarget(Ref<Unit> target) {
    if (target) lastTargetTime = Time::Now();
    if (GetUnitOwner() == UnitOwner::Ally && Is(UnitType::Range)) {
        // The old mark goes first, so choosing the same target again leaves it marked.
        if (currentTarget) currentTarget->targetedByRange = false;
        if (target) target->targetedByRange = true;
    }
    currentTarget = target;
}

bool Unit::IsWithin(Ref<Unit> unit, float range) const {
    return unit && unit->IsOn() && glm::distance(unit->Position(), Position()) < range;
}

bool Unit::TargetlessFor(float time) const { return !currentTarget && Time::Now() > lastTargetTime + time; }

bool Unit::IsBeingAttacked() const { return Time::Now() <= lastTakingDamageTime + beingAttackDelay; }

/// No unit keeps track of when it last moved freely, so this counts from the start of the game.
float Unit::CongestionTime() const { return Time::Now(); }

void Unit::SetReacheable(bool value) {
    reacheable = value;
    lastUnreacheableTime = Time::Now();
}

}  // namespace Vostrel
