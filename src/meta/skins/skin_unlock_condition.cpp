/*
 * Answers, from the current state of BarracksManager, whether another skin has been completed and
 * whether a popup is due. Nothing is cached, so the manager must exist at each call.
 */
#include "meta/skins/skin_unlock_condition.h"

#include "meta/skins/barracks_manager.h"
#include "platform/fields.h"

namespace Vostrel {

void SkinUnlockCondition::Describe(Fields& f) {
    f("description", description);
    f("skinUnlockConditionEvent", skinUnlockConditionEvent);
}

void SkinUnlockConditionOtherSkinComplete::Describe(Fields& f) {
    SkinUnlockCondition::Describe(f);
    f("skinType", skinType);
    f("unitType", unitType);
}

bool SkinUnlockConditionOtherSkinComplete::UnlockPredicate() const {
    return BarracksManager::Instance()->IsSkinMaxedUp(unitType, skinType);
}

// The members name the skin that had to be completed, the argument the one it unlocks. The popup
// is due while the first is still equipped and the second has never been.
bool SkinUnlockConditionOtherSkinComplete::EquipPopupPredicate(Ref<SkinProgression> skinProgression) const {
    const BarracksManager& barracks = *BarracksManager::Instance();
    return barracks.IsSelected(unitType, skinType) &&
           !barracks.HasAlreadyBeenSelected(skinProgression->unitType, skinProgression->skinType);
}

}  // namespace Vostrel
