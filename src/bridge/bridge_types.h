/*
 * Declares the one call that registers the bridge's component types.
 */
#pragma once

#include "platform/types.h"

namespace Vostrel {
void RegisterBridgeTypes(platform::Types& types);
}
