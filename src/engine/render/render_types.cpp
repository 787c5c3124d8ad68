#include "engine/engine_types.h"
#include "platform/camera.h"
#include "platform/types.h"

void engine::RegisterRenderTypes(platform::Types& types) {
    using namespace platform;
    types.Add<Camera, VirtualCamera>();
}
