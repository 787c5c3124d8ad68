#include "meta/meta_types.h"

#include "meta/skins/barracks_manager.h"
#include "meta/skins/skin_unlock_condition.h"

namespace Vostrel {

void RegisterMetaTypes(platform::Types& types) {
    types.Add<BarracksManager, BarracksProfile, SkinProgression, SkinUnlockCondition,
              SkinUnlockConditionOtherSkinComplete>();
}

}  // namespace Vostrel
