/*
 * Declares the one call that registers the tutorials' component types.
 */
#pragma once

#include "platform/types.h"

namespace Vostrel {
void RegisterTutorialsTypes(platform::Types& types);
}
