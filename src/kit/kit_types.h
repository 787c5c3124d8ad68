/*
 * Declares the single call that registers the kit's types.
 */
#pragma once

#include "platform/types.h"

namespace Vostrel {
void RegisterKitTypes(platform::Types& types);
}
