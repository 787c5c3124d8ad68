/*
 * Hands one type registry to each area of the game in turn, so that the program has a single
 * function to pass on when it starts.
 */
#include "app/game_types.h"

#include "battle/battle_types.h"
#include "bridge/bridge_types.h"
#include "endless/endless_types.h"
#include "kit/kit_types.h"
#include "level/level_types.h"
#include "meta/meta_types.h"
#include "screens/screens_types.h"
#include "tutorials/tutorials_types.h"

void Vostrel::RegisterGameTypes(platform::Types& types) {
    RegisterKitTypes(types);
    RegisterBattleTypes(types);
    RegisterBridgeTypes(types);
    RegisterLevelTypes(types);
    RegisterScreensTypes(types);
    RegisterMetaTypes(types);
    RegisterTutorialsTypes(types);
    RegisterEndlessTypes(types);
}
