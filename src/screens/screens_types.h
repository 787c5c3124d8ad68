/*
 * Declares the one call that registers the screens' types.
 */
#pragma once

#include "platform/types.h"

namespace Vostrel {
void RegisterScreensTypes(platform::Types& types);
}
