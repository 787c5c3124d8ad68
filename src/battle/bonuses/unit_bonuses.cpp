/*
 * Applies bonuses to units and tier prices, takes them back, and words them for the menus. A bonus
 * is shared between units, so each method works on the unit or tier data it is given and stores
 * nothing. RemoveBonus undoes ApplyBonus by working out the same amount or effect again from the
 * unit's tier, so the tier must not change between the two calls.
 */
#include "battle/bonuses/unit_bonuses.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/attacks/automatic_projectile_launcher.h"
#include "battle/data/unit_progression_profile.h"
#include "battle/data/unit_tier_data.h"
#include "battle/units/unit.h"
#include "battle/visuals/cues.h"
#include "meta/skins/barracks_manager.h"
#include "platform/fields.h"
#include "platform/number_text.h"

namespace Vostrel {

namespace {

// Leaves the colour open, so text after it stays tinted unless the caller changes it, as
// Highlighted does.
template <class Number>
std::string Tinted(Number value) {
    return fmt::format("<color=#{}> {}", BONUS_TEXT_COLOR, NumberText(value));
}

template <class Number>
std::string Highlighted(Number value) {
    return Tinted(value) + " <color=#FFFFFF>";
}

}  // namespace

void UnitBonusValueMod::Describe(Fields& f) {
    UnitBonus::Describe(f);
    f("bonusModType", bonusModType);
    f("startModValue", startModValue);
    f("modValuePerTier", modValuePerTier);
}

// Tier indexes count from 0: with a start of 10 and 5 per tier, tier 0 gives 10 and tier 2 gives
// 20.
float UnitBonusValueMod::GetModValue(int currentTier) const {
    return startModValue + modValuePerTier * static_cast<float>(currentTier);
}

int UnitBonusValueMod::EquippedTier(const Unit& unit) {
    return BarracksManager::Instance()->GetCurrentSkinTier(unit.GetUnitType());
}

std::string UnitBonusValueMod::GetUIDescription(int level) const {
    // A price bonus shows its starting value at every level, matching AddToPrice, which ignores
    // the tier too. The pattern comes from data, hence fmt::runtime: it is checked when the text
    // is built, not at compile time.
    if (bonusModType == BonusModType::PriceMod) return fmt::format(fmt::runtime(description), Tinted(startModValue));
    return fmt::format("<color=#{}> +{}% <color=#FFFFFF> {}", BONUS_TEXT_COLOR, NumberText(GetModValue(level)),
                       description);
}

void UnitBonusValueMod::AddToUnit(Unit& unit, float sign) const {
    // Uses the tier the unit was given, not the equipped skin's. Were 15 added at tier 1 and the
    // unit then moved to a tier worth 20, removal would leave the modifier at -5.
    const float percent = sign * GetModValue(unit.unitTierData->tier);
    // clang-format off
    switch (bonusModType) {
        case BonusModType::HealthMod:        unit.healthMod += percent; break;
        case BonusModType::DamageReduction:  unit.damageReduction += percent; break;
        case BonusModType::AttackSpeedMod:   unit.attackSpeedMod += percent; break;
        case BonusModType::MovementSpeedMod: unit.moveSpeedMod += percent; break;
        case BonusModType::RangeMod:         unit.rangeMod += percent; break;
        case BonusModType::DamageMod:        unit.damageMod += percent; break;
        // Nothing to add to a unit here: a price belongs to the tier data and is handled by
        // AddToPrice.
        case BonusModType::PriceMod:
        case BonusModType::Other:            break;
    }
    // clang-format on
}

void UnitBonusValueMod::AddToPrice(UnitTierData& data, int sign) const {
    if (bonusModType == BonusModType::PriceMod) data.priceMod += sign * ToInt(startModValue);
}

void UnitBonusAutomaticProjectile::Describe(Fields& f) {
    UnitBonusValueMod::Describe(f);
    f("projectilePrefab", projectilePrefab);
    f("lauchDeltaTime", lauchDeltaTime).AtLeast(0);
    f("damageMod", damageMod);
}

std::string UnitBonusAutomaticProjectile::GetUIDescription(int level) const {
    return fmt::format(fmt::runtime(description), Highlighted(GetValue(level)), Highlighted(lauchDeltaTime));
}

void UnitBonusAutomaticProjectile::ApplyBonus(Ref<Unit> unit) {
    // The base call also adds the value to the modifier that `bonusModType` names. With `Other`
    // the value serves purely as a projectile count.
    UnitBonusValueMod::ApplyBonus(unit);
    const Ref<AutomaticProjectileLauncher> launcher = unit->automaticProjectileLauncher;
    if (!launcher) return;
    launcher->SetOn(true);
    launcher->projectilePrefab = projectilePrefab;
    launcher->lauchDeltaTime = lauchDeltaTime;
    // The count is rounded to a whole number by ToInt: a start of 2 and 1 per tier give 3
    // projectiles at tier 1.
    launcher->projectileCountPerLaunch = GetValue(unit->unitTierData->tier);
    launcher->damageMod = damageMod;
}

void UnitBonusAutomaticProjectile::RemoveBonus(Ref<Unit> unit) {
    UnitBonusValueMod::RemoveBonus(unit);
    const Ref<AutomaticProjectileLauncher> launcher = unit->automaticProjectileLauncher;
    if (!launcher) return;
    launcher->SetOn(false);
    // The zero doesn't outlast the next ApplyBonus, which sets every launcher field again.
    launcher->damageMod = 0;
}

void UnitBonusBulletEffect::Describe(Fields& f) {
    UnitBonus::Describe(f);
    f("effectPerTier", effectPerTier).NotEmpty();
}

Ref<UnitEffect> UnitBonusBulletEffect::EffectAt(int tier) const {
    // With three effects, tier 4 gives index 1. The clamp matters because size() is unsigned: a
    // negative tier would turn into a huge number before the modulo. An empty list is refused in
    // Describe.
    return effectPerTier[std::max(tier, 0) % effectPerTier.size()];
}

std::string UnitBonusBulletEffect::GetUIDescription(int level) const { return EffectAt(level)->GetUIDescription(); }

void UnitBonusBulletEffect::ApplyBonus(Ref<Unit> unit) {
    unit->bulletBonusEffect.push_back(EffectAt(unit->unitTierData->tier));
}

void UnitBonusBulletEffect::RemoveBonus(Ref<Unit> unit) {
    const auto found = std::ranges::find(unit->bulletBonusEffect, EffectAt(unit->unitTierData->tier));
    // Erases a single entry, so the same effect granted by another bonus stays on the unit.
    if (found != unit->bulletBonusEffect.end()) unit->bulletBonusEffect.erase(found);
}

void UnitBonusExplodeOnDeath::Describe(Fields& f) {
    UnitBonus::Describe(f);
    f("progressionProfile", progressionProfile);
    f("particleName", particleName);
    f("radius", radius).AtLeast(0);
}

void UnitBonusExplodeOnDeath::ApplyBonus(Ref<Unit> unit) {
    unit->AddDeathCallback(this, &UnitBonusExplodeOnDeath::Explode);
}

void UnitBonusExplodeOnDeath::RemoveBonus(Ref<Unit> unit) {
    // Has to name the same object and method as the subscription, or the callback would stay on
    // after the bonus is gone.
    unit->onDeath.Remove(this, &UnitBonusExplodeOnDeath::Explode);
}

void UnitBonusExplodeOnDeath::Explode(Ref<Unit> unit) const {
    Cues::Pooled(particleName, unit->Position(), unit->Rotation(), 0.5f);
    // The damage comes from this bonus's own profile at the unit's level, so the unit's damage
    // modifiers play no part in this lookup.
    const double damage = progressionProfile->GetAttackDamage(unit->level);
    for (const Ref<Unit>& victim : Unit::Around(unit->Position(), radius, unit->OppositeSideLayerMask())) {
        victim->InflictDamage(damage);
    }
}

}  // namespace Vostrel
