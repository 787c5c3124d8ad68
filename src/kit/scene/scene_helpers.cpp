/*
 * Picks one child to leave active at creation; the other components only carry data for whoever
 * edits the scene.
 */
#include "kit/scene/scene_helpers.h"

#include "platform/fields.h"
#include "platform/log.h"
#include "platform/random.h"

namespace TRAMELGameKit {

void EnableRandomChild::Created() {
    const std::vector<Ref<Object>> children = Owner().Children();
    if (children.empty()) return Log::Error("{}: EnableRandomChild has no children to choose from", Owner().Path());
    // All are switched off first, so that one the file left active does not stay on beside the
    // pick.
    for (const Ref<Object>& child : children) child->SetActive(false);
    Random().Pick(children)->SetActive(true);
}

void Comments::Describe(Fields& f) { f("developerComment", developerComment); }

void Gizmos_ShowInSceneView::Describe(Fields& f) {
    f("display", display);
    f("type", type);
    f("size", size).AtLeast(0);
    f("color", color);
}

}  // namespace TRAMELGameKit
