/*
 * Declares the one call that registers the battle classes.
 */
#pragma once

#include "platform/types.h"

namespace Vostrel {
void RegisterBattleTypes(platform::Types& types);
}
