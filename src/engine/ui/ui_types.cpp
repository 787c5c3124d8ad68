#include "engine/engine_types.h"
#include "platform/types.h"

void engine::RegisterUiTypes(platform::Types&) {}
