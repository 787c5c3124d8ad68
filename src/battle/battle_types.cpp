#include "battle/battle_types.h"

namespace Vostrel {

void RegisterBattleTypes(platform::Types&) {}

}  // namespace Vostrel
