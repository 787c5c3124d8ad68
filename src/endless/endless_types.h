/*
 * Declares the one function that registers the endless mode's types.
 */
#pragma once

#include "platform/types.h"

namespace Vostrel {
void RegisterEndlessTypes(platform::Types& types);
}
