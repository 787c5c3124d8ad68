/*
 * Keeps a unit's running effects in two places: bits in effectFlag for quick tests, and a table
 * with the time of application. The two change together. UpdateEffects ends the effects whose
 * duration has passed.
 */
#include "battle/units/unit.h"
#include "platform/navigation.h"
#include "platform/time.h"

namespace Vostrel {

// A combined kind needs all of its bits: 3 against a flag of 1 leaves 2, so false.
bool Unit::HasEffects(UnitEffectType unitEffectType) const {
    return (static_cast<int>(unitEffectType) & ~effectFlag) == 0;
}

void Unit::ApplyEffect(Ref<UnitEffect> unitEffect) {
    if (!IsOn()) return;  // the hit that brought it has killed, and the next life must start clean
    const UnitEffectType kind = unitEffect->effectType;
    // A repeat only restarts the clock; a second Apply would have just one Clear to undo it.
    if (HasEffects(kind)) {
        unitEffectDataTable.at(kind).applyTime = Time::Now();
        return;
    }
    effectFlag |= static_cast<int>(kind);
    unitEffect->Apply(*this);
    unitEffectDataTable[kind] = {Time::Now(), unitEffect};
}

// Drops the bookkeeping only; the caller runs the effect's own Clear.
void Unit::ClearEffect(UnitEffectType unitEffectType) {
    unitEffectDataTable.erase(unitEffectType);
    effectFlag &= ~static_cast<int>(unitEffectType);
}

void Unit::ClearAllEffects() {
    for (const auto& [kind, data] : unitEffectDataTable) data.effect->Clear(*this);
    unitEffectDataTable.clear();
    effectFlag = 0;
}

void Unit::UpdateEffects() {
    for (auto next = unitEffectDataTable.begin(); next != unitEffectDataTable.end();) {
        // ClearEffect erases this entry, so the iterator moves on and the entry is copied first.
        const auto [kind, data] = *next++;
        if (Time::Now() < data.applyTime + data.effect->duration) continue;
        data.effect->Clear(*this);
        ClearEffect(kind);
    }
}

void Unit::ChangePace(float percent) {
    moveSpeedMod += percent;
    if (agent) Tweens::KillAll(agent);  // a recovery from a hit would end at the old pace
    SetSpeed(defaultSpeed);
}

}  // namespace Vostrel
