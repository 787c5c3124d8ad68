/*
 * Turns its object after each frame along the line from the camera, which is looked up once at the
 * start.
 */
#include "screens/hud/look_at_camera.h"

#include "platform/camera.h"

namespace Vostrel {

void LookAtCamera::Started() { camera = Camera::Main(); }

void LookAtCamera::AfterFrame() {
    if (camera) Owner().SetRotation(LookRotation(Owner().Position() - camera->Owner().Position()));
}

}  // namespace Vostrel
