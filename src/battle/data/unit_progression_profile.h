#pragma once

#include "kit/namespaces.h"
#include "platform/asset.h"

namespace Vostrel {

/// Turns a level into stats and prices. Results are whole numbers; one too large for a float or an int saturates.
/// Precision and rounding are part of the rules: saved games and prices depend on them.
class UnitProgressionProfile : public Asset {
public:
    void Describe(Fields& f) override;

    /// These four follow the enemy formulas when `Ennemy` is set. Power is about health times damage per second.
    double GetUnitPower(int level) const;
    double GetLevelHealth(int levelChosen) const;
    double GetDPS(int levelChosen) const;
    double GetAttackDamage(int levelChosen) const;

    double GetEnemyPower(int levelChosen) const;
    double GetEnemyLevelHealth(int levelChosen) const;
    double GetEnemyDPS(int levelChosen) const;
    double GetEnemyAttackDamage(double dps) const;

    /// The energy that an enemy pays when it falls.
    int GetLoot(int level) const;
    /// The coins that the next upgrade costs at that level.
    double GetLevelUpPrice(int level) const;
    float GetTierBonus(int /*tier*/) const { return 1; }
    float GetAttackSpeed() const { return attackSpeed; }

    bool Ennemy = false;
    int baseUpgradePrice = 0;  // also a factor of an ally's power
    int inGamePrice = 0;       // energy, before the tier's price modifier
    Ref<Asset> economySettings;
    float unitGrowth = 2;
    float unitUpgradePriceGrowth = 1.55f;
    bool isAOE = false;  // an attack hits many, so each takes less
    int baseHp = 0;
    float attackSpeed = 0;  // attacks per second
    float powerScale = 2;
    int maxTier = 10;
    int levelPerTier = 3;
    int LevelCountUntilNextTier = 2;
    float healthRateGrowth = 0.5f;
    float unitStepLevelUp = 1.7f;  // until the remote configuration has its own
    float baseLoot = 5;
    float lootRateGrowth = 1.15f;
    float enemyGrowth = 1.15f;
    float baseEnemyPower = 20;
    float scalingSpeed = 1.5f;  // levels for each step of an enemy's growth
    int Tier = 1;

private:
    float AllyExponent(int level) const;
    float EnemyExponent(int level) const;
};

}  // namespace Vostrel
