/*
 * Compares its object's viewport height with a line measured once at creation, and switches the
 * children together.
 */
#include "screens/hud/disable_if_too_high.h"

#include "platform/camera.h"
#include "platform/fields.h"

namespace Vostrel {

void DisableIfTooHigh::Describe(Fields& f) {
    f("highThreshold", highThreshold);
    f("uiCam", uiCam);
}

void DisableIfTooHigh::Created() {
    childs = Owner().Children();
    highThresholdWorldPos = uiCam->WorldToViewport(highThreshold->Position());
}

void DisableIfTooHigh::Frame() {
    if (childs.empty()) return;
    const float above = uiCam->WorldToViewport(Owner().Position()).y - highThresholdWorldPos.y;
    const bool shown = childs.front()->IsActive();
    // Returns while the state already fits the side of the line. The first child's state stands
    // for all of them.
    if (shown ? above < 0 : above > 0) return;
    for (const Ref<Object>& child : childs) child->SetActive(!shown);
}

}  // namespace Vostrel
