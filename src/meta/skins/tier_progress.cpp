/*
 * Converts a skin's saved level into the tier number and dots of the menus. Of takes a snapshot
 * from BarracksManager, which Show and ChooseLook then draw, so a level gained later needs a new
 * one.
 */
#include "meta/skins/tier_progress.h"

#include <algorithm>

#include "meta/skins/barracks_manager.h"
#include "platform/number_text.h"
#include "platform/ui.h"

namespace Vostrel {

TierProgress TierProgress::Of(UnitType unitType, SkinType skinType) {
    const BarracksManager& barracks = *BarracksManager::Instance();
    const int levelsPerTier = barracks.currentBarracksProfile->skinLevelPerTier;
    const bool maxed = barracks.IsSkinMaxedUp(unitType, skinType);
    // With 3 levels per tier, level 4 lights 4 % 3 = 1 dot. A maxed skin stands on the first level
    // of its last tier, where the remainder would be 0, so it gets all 3 instead.
    return {.shownTier = barracks.GetSkinTier(unitType, skinType) + 1,
            .litLevels = maxed ? levelsPerTier : std::max(0, barracks.GetSkinLevel(unitType, skinType)) % levelsPerTier,
            .maxed = maxed};
}

void TierProgress::Show(Label& currentTier, Label& nextTier, const std::vector<Ref<Object>>& dots) const {
    currentTier.text = NumberText(shownTier);
    nextTier.text = NumberText(shownTier + 1);
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->SetActive(i < litLevels);
}

void TierProgress::ChooseLook(Object& maxedLook, Object& nextTierLook, Object& bar) const {
    maxedLook.SetActive(maxed);
    nextTierLook.SetActive(!maxed);
    bar.SetActive(!maxed);
}

}  // namespace Vostrel
