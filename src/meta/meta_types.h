/*
 * Declares the function that registers types with the platform's type table.
 */
#pragma once

#include "platform/types.h"

namespace Vostrel {
void RegisterMetaTypes(platform::Types& types);
}
