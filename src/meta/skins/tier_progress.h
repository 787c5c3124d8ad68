#pragma once

#include <vector>

#include "battle/data/unit_type.h"
#include "meta/declarations.h"
#include "meta/skins/skin_type.h"

namespace Vostrel {

/// How far an owned skin has come, as the menus show it.
struct TierProgress {
    static TierProgress Of(UnitType unitType, SkinType skinType);

    /// Writes this tier and the next, and lights a dot for each level.
    void Show(Label& currentTier, Label& nextTier, const std::vector<Ref<Object>>& dots) const;
    void ChooseLook(Object& maxedLook, Object& nextTierLook, Object& bar) const;

    int shownTier = 1;  // from 1
    int litLevels = 0;  // inside the tier; all of them once maxed
    bool maxed = false;
};

}  // namespace Vostrel
