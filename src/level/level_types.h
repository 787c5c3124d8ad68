/*
 * Declares the one call that registers the level's types.
 */
#pragma once

#include "platform/types.h"

namespace Vostrel {
void RegisterLevelTypes(platform::Types& types);
}
