/*
 * Works out stats and prices from a level by exponential growth: a base value times a rate raised
 * to an exponent. Allies and enemies differ in the exponent, in the base of their power and in
 * their rounding; Ennemy picks the set. Damage is derived last: power over health is the damage
 * per second, and one blow follows from that and attackSpeed. No result is stored, so each call
 * computes its whole chain again.
 */
#include "battle/data/unit_progression_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bridge/dvr.h"
#include "kit/core/utils.h"
#include "platform/fields.h"

namespace Vostrel {

namespace {

constexpr double ALLY_AREA_DIVISOR = 5;
constexpr float ENEMY_AREA_FACTOR = 0.25f;

float Grown(float rate, float exponent) { return ToFloat(std::pow(rate, exponent)); }
// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double RoundToEven(float value) { return std::nearbyint(ToFloat(value)); }
double RoundAway(float value) { return MathUtils::RoundToUpper(ToFloat(value)); }

/// Power over health. Hundreds of levels in, power stops at the largest float while health grows on, so the quotient
/// would sink to 1 and nobody could fall any more: there it is worked out from the two rates instead.
float DamageRate(double power, double health, float atLevelZero, float growth, float exponent) {
    const float quotient = ToFloat(ToFloat(power) / ToFloat(health));
    if (power < std::numeric_limits<float>::max()) return quotient;
    // The same ratio in closed form: (a * g^e) / (h * r^e) is (a / h) * (g / r)^e. With 4 at level
    // zero, a growth of 1.5 and an exponent of 2, that is 9.
    return std::max(quotient, ToFloat(atLevelZero * Grown(growth, exponent)));
}

}  // namespace

void UnitProgressionProfile::Describe(Fields& f) {
    f("Ennemy", Ennemy);
    f("baseUpgradePrice", baseUpgradePrice).AtLeast(0);
    f("inGamePrice", inGamePrice).AtLeast(0);
    f("economySettings", economySettings).Optional();
    f("unitGrowth", unitGrowth);
    f("unitUpgradePriceGrowth", unitUpgradePriceGrowth);
    f("isAOE", isAOE);
    f("baseHp", baseHp);
    f("attackSpeed", attackSpeed).Above(0);
    f("powerScale", powerScale);
    f("maxTier", maxTier);
    f("levelPerTier", levelPerTier);
    f("LevelCountUntilNextTier", LevelCountUntilNextTier);
    f("healthRateGrowth", healthRateGrowth);
    f("unitStepLevelUp", unitStepLevelUp);
    f("baseLoot", baseLoot);
    f("lootRateGrowth", lootRateGrowth);
    f("enemyGrowth", enemyGrowth);
    f("baseEnemyPower", baseEnemyPower);
    f("scalingSpeed", scalingSpeed).Above(0);
    f("Tier", Tier);
}

float UnitProgressionProfile::AllyExponent(int level) const {
    // Read on every call, so ally stats change as soon as DVR is initialised. With the default
    // 1.7, level 3 gives an exponent of 5.1.
    const float step = DVR::IsInitialised() ? ToFloat(DVR::ALLY_LEVELUP_POWER_MULTIPLIER()) : unitStepLevelUp;
    return static_cast<float>(level) * step;
}

float UnitProgressionProfile::EnemyExponent(int level) const {
    // Enemies grow in steps: with 1.5, levels 3 and 4 both give 2 and level 5 gives 3.
    return std::floor(static_cast<float>(level) / scalingSpeed);
}

double UnitProgressionProfile::GetUnitPower(int level) const {
    if (Ennemy) return GetEnemyPower(level);
    return RoundToEven(powerScale * (Grown(unitGrowth, AllyExponent(level)) * static_cast<float>(baseUpgradePrice)));
}

double UnitProgressionProfile::GetLevelHealth(int levelChosen) const {
    if (Ennemy) return GetEnemyLevelHealth(levelChosen);
    return RoundAway(Grown(healthRateGrowth, AllyExponent(levelChosen)) * static_cast<float>(baseHp));
}

double UnitProgressionProfile::GetDPS(int levelChosen) const {
    if (Ennemy) return GetEnemyDPS(levelChosen);
    return std::ceil(DamageRate(GetUnitPower(levelChosen), GetLevelHealth(levelChosen),
                                powerScale * baseUpgradePrice / baseHp, unitGrowth / healthRateGrowth,
                                AllyExponent(levelChosen)));
}

double UnitProgressionProfile::GetAttackDamage(int levelChosen) const {
    const double dps = GetDPS(levelChosen);
    if (Ennemy) return GetEnemyAttackDamage(dps);
    // 80 damage per second at 2 attacks per second is 40 a blow, or 8 for an area attack.
    return MathUtils::RoundToUpper((isAOE ? dps / ALLY_AREA_DIVISOR : dps) / attackSpeed);
}

double UnitProgressionProfile::GetEnemyPower(int levelChosen) const {
    return RoundAway(baseEnemyPower * Grown(enemyGrowth, EnemyExponent(levelChosen)));
}

double UnitProgressionProfile::GetEnemyLevelHealth(int levelChosen) const {
    return RoundAway(Grown(healthRateGrowth, EnemyExponent(levelChosen)) * static_cast<float>(baseHp));
}

double UnitProgressionProfile::GetEnemyDPS(int levelChosen) const {
    return RoundToEven(DamageRate(GetEnemyPower(levelChosen), GetEnemyLevelHealth(levelChosen), baseEnemyPower / baseHp,
                                  enemyGrowth / healthRateGrowth, EnemyExponent(levelChosen)));
}

double UnitProgressionProfile::GetEnemyAttackDamage(double dps) const {
    const double damage = RoundAway(ToFloat(dps) / attackSpeed);
    // Rounded before the area factor, unlike the ally formula: a blow of 40 becomes 10.
    return isAOE ? RoundToInt(ToFloat(damage) * ENEMY_AREA_FACTOR) : damage;
}

int UnitProgressionProfile::GetLoot(int level) const {
    // The level is the exponent itself, without steps. Level 0 already pays twice baseLoot: 5 + 5
    // * 1 is 10.
    return ToInt(RoundAway(baseLoot + baseLoot * Grown(lootRateGrowth, static_cast<float>(level))));
}

double UnitProgressionProfile::GetLevelUpPrice(int level) const {
    // The power is taken in double and narrowed only after the multiplication; a base of 100 at
    // 1.55 and level 2 gives 240.25, so 240.
    return RoundToEven(ToFloat(std::pow(static_cast<double>(unitUpgradePriceGrowth), level) * baseUpgradePrice));
}

}  // namespace Vostrel
