#pragma once

#include <vector>

#include "battle/bonuses/bonus.h"
#include "platform/template.h"

namespace Vostrel {

class UnitEffect;
class UnitProgressionProfile;

enum class BonusModType {
    HealthMod,
    DamageReduction,
    AttackSpeedMod,
    MovementSpeedMod,
    RangeMod,
    DamageMod,
    PriceMod,
    Other,
};

/// Adds a percentage, which grows with the tier, to one of a unit's modifiers; or a flat amount to a tier's price.
/// The description of a price bonus has "{0}" where the amount goes.
class UnitBonusValueMod : public UnitBonus {
public:
    void Describe(Fields& f) override;
    std::string GetUIDescription(int level) const override;

    using UnitBonus::ApplyBonus;
    void ApplyBonus(Ref<Unit> unit) override { AddToUnit(*unit, 1); }
    void RemoveBonus(Ref<Unit> unit) override { AddToUnit(*unit, -1); }
    void ApplyBonus(Ref<UnitTierData> data) override { AddToPrice(*data, 1); }
    void RemoveBonus(Ref<UnitTierData> data) override { AddToPrice(*data, -1); }

    float GetModValue(int currentTier) const;
    /// That percentage of `value`. The forms with a unit take the tier of its kind's equipped skin.
    double GetModValue(double value, int currentTier) const { return GetModValue(currentTier) * value / 100; }
    double GetModValue(double value, const Unit& unit) const { return GetModValue(value, EquippedTier(unit)); }
    template <class Setter, class Number>
    void ApplyMod(Setter setter, Number value, int currentTier) const {
        setter(value + GetModValue(currentTier) * value / 100);
    }
    template <class Setter, class Number>
    void ApplyMod(Setter setter, Number value, const Unit& unit) const {
        ApplyMod(setter, value, EquippedTier(unit));
    }

    BonusModType bonusModType = BonusModType::HealthMod;
    float startModValue = 0;
    float modValuePerTier = 0;

private:
    static int EquippedTier(const Unit& unit);
    void AddToUnit(Unit& unit, float sign) const;
    void AddToPrice(UnitTierData& data, int sign) const;
};

/// Switches the unit's launcher on. The value is the number of projectiles in a volley: "{0}" in the description,
/// where "{1}" is the time between volleys.
class UnitBonusAutomaticProjectile : public UnitBonusValueMod {
public:
    void Describe(Fields& f) override;
    std::string GetUIDescription(int level) const override;

    using UnitBonusValueMod::ApplyBonus;
    using UnitBonusValueMod::RemoveBonus;
    void ApplyBonus(Ref<Unit> unit) override;
    void RemoveBonus(Ref<Unit> unit) override;
    int GetValue(int tier) const { return ToInt(GetModValue(tier)); }

    Ref<Template> projectilePrefab;
    float lauchDeltaTime = 0;
    float damageMod = 0.5f;  // a factor on the unit's attack damage
};

/// Makes the unit's projectiles carry a status effect.
class UnitBonusBulletEffect : public UnitBonus {
public:
    void Describe(Fields& f) override;
    void Loaded() override { applicationScript = BonusApplicationScript::Unit; }
    std::string GetUIDescription(int level) const override;

    using UnitBonus::ApplyBonus;
    using UnitBonus::RemoveBonus;
    void ApplyBonus(Ref<Unit> unit) override;
    void RemoveBonus(Ref<Unit> unit) override;

    std::vector<Ref<UnitEffect>> effectPerTier;  // starts over after the last

private:
    Ref<UnitEffect> EffectAt(int tier) const;
};

/// The unit hurts the opponents around it when it falls.
class UnitBonusExplodeOnDeath : public UnitBonus {
public:
    void Describe(Fields& f) override;
    void Loaded() override { applicationScript = BonusApplicationScript::Unit; }

    using UnitBonus::ApplyBonus;
    using UnitBonus::RemoveBonus;
    void ApplyBonus(Ref<Unit> unit) override;
    void RemoveBonus(Ref<Unit> unit) override;

    Ref<UnitProgressionProfile> progressionProfile;  // its attack damage, at the unit's level
    std::string particleName;
    float radius = 0;

private:
    void Explode(Ref<Unit> unit) const;
};

}  // namespace Vostrel
