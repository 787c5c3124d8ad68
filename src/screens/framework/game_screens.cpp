/*
 * Binds the scene's screens by name for two kinds of scene: one with the endless menu, and one
 * with level results and the enemy popup.
 */
#include "screens/framework/game_screens.h"

#include "meta/barracks/screen_barracks.h"
#include "meta/shop/screen_shop.h"
#include "platform/fields.h"
#include "screens/home/screen_upgrade.h"
#include "screens/hud/screen_debug_rewarded.h"
#include "screens/hud/screen_hud.h"
#include "screens/hud/screen_popup_enemy.h"
#include "screens/map/screen_map.h"
#include "screens/results/screen_level_completed.h"
#include "screens/results/screen_level_failed.h"

namespace TRAMELGameKit {

void GameScreens::Describe(Fields& f) {
    f("mapScreen", mapScreen).Optional();
    f("upgradeScreen", upgradeScreen);
    f("hudScreen", hudScreen);
    f("debugRewardedScreen", debugRewardedScreen).Optional();
    f("shopScreen", shopScreen);
    f("barracksScreen", barracksScreen);
    // This one field decides the kind of scene. With it the enemy popup is not bound, which is why
    // UIManager checks that reference before use.
    if (f.Has("endlessMenu")) {
        f("endlessMenu", endlessMenu);
        f("endlessFail", endlessFail);
    } else {
        f("levelCompletedScreen", levelCompletedScreen);
        f("levelFailedScreen", levelFailedScreen);
        f("popupEnemyScreen", popupEnemyScreen);
    }
}

}  // namespace TRAMELGameKit
