#include "engine/engine_types.h"
#include "platform/types.h"

void engine::RegisterNavigationTypes(platform::Types&) {}
