#include "level/level_types.h"

namespace Vostrel {

void RegisterLevelTypes(platform::Types&) {}

}  // namespace Vostrel
