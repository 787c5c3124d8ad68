/*
 * Casts a ray from the screen into the world and passes a press to the clickable thing it hits.
 * Detect delivers the press, while IsTakenAt lets other code ask whether a point is already
 * claimed. The two share the frame number of the last click, which keeps the answer right
 * whichever of them runs first in a frame.
 */
#include "meta/supply/clickable.h"

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/run_state.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/ui_pointer.h"

namespace Vostrel {

namespace {

/// The frame of the last press that a detector handed on.
struct LastClick {
    // -1 stands for no press handed on yet.
    int frame = -1;
};

}  // namespace

// The collider may sit on a child, so the clickable is sought among its parents. A miss, a hit
// without a clickable, and one that cannot be clicked now all give null.
Ref<I_Clickable> ClickDetector::ClickableAt(Vec2 point) const {
    const auto hit = Physics::CastRay(cam->ScreenRay(point), Physics::ANY_DISTANCE, detectLayer);
    const Ref<I_Clickable> clickable = hit ? hit->collider->Owner().GetInParents<I_Clickable>() : nullptr;
    return clickable && clickable->CanBeClicked() ? clickable : nullptr;
}

void ClickDetector::Detect() const {
    if (!Input::MouseWentDown() || Pointer::IsOverUi()) return;
    const Ref<I_Clickable> clickable = ClickableAt(Input::MousePosition());
    if (!clickable) return;
    // Noted before OnClick, which may make the target unclickable; IsTakenAt could then no longer
    // find it with a ray.
    RunState<LastClick>().frame = Time::FrameCount();
    clickable->OnClick();
}

bool ClickDetector::IsTakenAt(Vec2 point) {
    // Clicked before the drawing looked, and no longer clickable.
    if (RunState<LastClick>().frame == Time::FrameCount()) return true;
    for (const Ref<ClickDetector>& detector : Scenes::FindAll<ClickDetector>()) {
        if (detector->IsWatching() && detector->ClickableAt(point)) return true;
    }
    return false;
}

}  // namespace Vostrel
