/*
 * Adds the surface, area, obstacle and agent components to the given types.
 */
#include "engine/engine_types.h"
#include "platform/navigation.h"
#include "platform/types.h"

void engine::RegisterNavigationTypes(platform::Types& types) {
    using namespace platform;
    types.Add<NavSurface, NavArea, NavObstacle, NavAgent>();
}
