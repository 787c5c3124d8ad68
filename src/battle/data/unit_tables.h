#pragma once

#include "battle/data/unit_tier_data.h"

namespace Vostrel {

class EnemyUnitDatas : public Asset {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<UnitEnnemyData>> EnemyUnits;
};

/// Chooses the set of enemies in use.
class EnemyUnitSettings : public Asset {
public:
    void Describe(Fields& f) override;

    Ref<EnemyUnitDatas> EnemyType;
};

/// A unit that a power calls in.
class SpecialUnitData : public Asset {
public:
    void Describe(Fields& f) override;

    std::string unitName;
    std::string UIName;
    int startLevel = 0;
    Ref<UnitProgressionProfile> defaultProgressionProfile;
    Ref<UnitTierData> unitTier;
};

/// A drawable unit as the overview panel lists it.
class UnitProgressionData : public Asset {
public:
    void Describe(Fields& f) override;

    std::string unitName;
    std::string UIName;
    bool unlockTierAtLevel2 = false;
    int startLevel = 0;
    Ref<UnitProgressionProfile> defaultProgressionProfile;
    std::vector<Ref<UnitTierData>> unitTiers;
};

}  // namespace Vostrel
