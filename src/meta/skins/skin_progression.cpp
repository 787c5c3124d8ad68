/*
 * Describes the saved fields of a skin and links its tier assets back to it. Init has to run
 * before anything reads a tier's number or skin from the tier itself.
 */
#include "meta/skins/skin_progression.h"

#include "battle/bonuses/bonus.h"
#include "battle/data/unit_tier_data.h"
#include "meta/skins/skin_unlock_condition.h"
#include "platform/fields.h"

namespace Vostrel {

void SkinProgression::Describe(Fields& f) {
    f("unitType", unitType);
    f("skinType", skinType);
    f("unitSkinBonuses", unitSkinBonuses);
    // LastTierData reads index TierCount() - 1, which does not exist for an empty list.
    f("unitTierDatas", unitTierDatas).NotEmpty();
    f("startLevel", startLevel).AtLeast(-1);
    f("price", price).AtLeast(0);
    f("unlockCondition", unlockCondition).Optional();
    f("uiName", uiName);
}

void SkinProgression::Init() {
    for (int tier = 0; tier < TierCount(); ++tier) {
        UnitTierData& data = *unitTierDatas[tier];
        // Number and skin are written first, so that they are in place when the tier's own Init
        // runs.
        data.tier = tier;
        data.skinProgression = this;
        data.Init();
    }
}

}  // namespace Vostrel
