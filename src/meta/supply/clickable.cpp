#include "meta/supply/clickable.h"

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/ui_pointer.h"

namespace Vostrel {

void DetectClick(const Camera& camera, LayerMask layers) {
    if (!Input::MouseWentDown() || Pointer::IsOverUi()) return;
    const auto hit = Physics::CastRay(camera.ScreenRay(Input::MousePosition()), Physics::ANY_DISTANCE, layers);
    if (const auto clickable = hit ? hit->collider->Owner().GetInParents<I_Clickable>() : nullptr) clickable->OnClick();
}

}  // namespace Vostrel
