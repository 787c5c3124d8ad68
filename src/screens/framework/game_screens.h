#pragma once

#include "screens/declarations.h"

namespace TRAMELGameKit {

class Screen_Barracks;
class Screen_Map;
class Screen_Shop;

struct Screens {};

/// The scene's screens. They have no ids: whoever shows one takes it from here.
struct GameScreens : Screens {
    void Describe(Fields& f);

    Ref<Screen_Map> mapScreen;
    Ref<Screen_Upgrade> upgradeScreen;  // the home screen
    Ref<Screen_HUD> hudScreen;
    Ref<Screen_LevelCompleted> levelCompletedScreen;
    Ref<Screen_LevelFailed> levelFailedScreen;
    Ref<Screen_Debug_Rewarded> debugRewardedScreen;
    Ref<Screen_PopupEnemy> popupEnemyScreen;
    Ref<Screen_Shop> shopScreen;
    Ref<Screen_Barracks> barracksScreen;
    Ref<Screen> endlessMenu, endlessFail;
};

}  // namespace TRAMELGameKit
