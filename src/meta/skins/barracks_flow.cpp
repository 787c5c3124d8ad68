/*
 * Unlocks skins when a skin progression is completed and hands their popups to the home screen.
 * Started sorts the skins that have a condition: locked ones go to Watch, while unlocked ones
 * whose condition holds may get their popup at once. Later unlocks wait in `unannounced` until
 * OnLevelComplete.
 */
#include "meta/skins/barracks_flow.h"

#include <utility>

#include "battle/data/unit_helper.h"
#include "level/flow/level_manager.h"
#include "meta/skins/barracks_manager.h"
#include "meta/skins/skin_unlock_condition.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"

namespace Vostrel {

namespace {

bool IsUnlocked(const SkinProgression& skin) {
    return BarracksManager::Instance()->IsSkinUnlocked(skin.unitType, skin.skinType);
}

void QueuePopupIfDue(Ref<SkinProgression> skin) {
    if (!skin->unlockCondition->EquipPopupPredicate(skin)) return;
    UIManager::Instance()->Screens().upgradeScreen->NotifySkinProgressionUnlocked(skin);
}

}  // namespace

void BarracksFlow::Started() {
    for (UnitType unitType : UnitHelper::UnitTypes) {
        for (const auto& [skinType, skin] : BarracksManager::Instance()->GetSkinProgressions(unitType)) {
            if (!skin->unlockCondition) continue;
            if (!IsUnlocked(*skin)) {
                Watch(skin);
            } else if (skin->unlockCondition->UnlockPredicate()) {
                QueuePopupIfDue(skin);
            }
        }
    }
}

void BarracksFlow::Watch(Ref<SkinProgression> skin) {
    // Skins whose condition is tied to another event are not unlocked by this class.
    if (skin->unlockCondition->skinUnlockConditionEvent != SkinUnlockConditionEvent::OnSkinProgressionComplete) return;
    watched.push_back(skin);
    BarracksManager::Instance()->OnSkinProgressionComplete.Add(this, &BarracksFlow::UnlockDueSkins);
}

void BarracksFlow::UnlockDueSkins() {
    for (const auto& skin : watched) {
        // Every watched skin is tested, whichever one was completed. Those unlocked in the
        // meantime, for instance by a pack, are passed over.
        if (IsUnlocked(*skin) || !skin->unlockCondition->UnlockPredicate()) continue;
        BarracksManager::Instance()->UnlockSkin(skin->unitType, skin->skinType);
        unannounced.push_back(skin);
        LevelManager::Instance()->OnLevelComplete.Add(this, &BarracksFlow::AnnounceUnlockedSkins);
        onSkinUnlockPredicate(skin);
    }
}

void BarracksFlow::AnnounceUnlockedSkins() {
    // The list is emptied before it is walked, so a further call queues no skin twice.
    for (const auto& skin : std::exchange(unannounced, {})) QueuePopupIfDue(skin);
}

}  // namespace Vostrel
