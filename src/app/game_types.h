#pragma once

#include "platform/types.h"

namespace Vostrel {
/// Every class that the game's files may name.
void RegisterGameTypes(platform::Types& types);
}  // namespace Vostrel
