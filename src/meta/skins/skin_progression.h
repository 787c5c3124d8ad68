#pragma once

#include <string>
#include <vector>

#include "battle/data/unit_type.h"
#include "kit/namespaces.h"
#include "meta/skins/skin_type.h"
#include "platform/asset.h"

namespace Vostrel {

class SkinUnlockCondition;
class UnitBonus;
class UnitTierData;

/// One skin of one kind of unit, with a tier asset for each of its tiers.
class SkinProgression : public Asset {
public:
    void Describe(Fields& f) override;

    /// Tells each tier its number and its skin.
    void Init();
    int TierCount() const { return static_cast<int>(unitTierDatas.size()); }
    Ref<UnitTierData> LastTierData() const { return unitTierDatas.at(TierCount() - 1); }

    UnitType unitType = UnitType::None;  // set by the profile that lists the skin
    SkinType skinType = SkinType::Default;
    std::vector<Ref<UnitBonus>> unitSkinBonuses;  // at every tier
    std::vector<Ref<UnitTierData>> unitTierDatas;
    int startLevel = -1;                       // -1 is locked
    int price = 0;                             // gems
    Ref<SkinUnlockCondition> unlockCondition;  // a skin that has one is not for sale
    std::string uiName = "Default";
};

}  // namespace Vostrel
