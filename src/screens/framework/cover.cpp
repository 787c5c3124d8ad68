#include "screens/framework/cover.h"

#include <algorithm>

#include "platform/run_state.h"
#include "platform/ui.h"
#include "platform/ui_motion.h"

namespace Vostrel {

std::vector<Ref<Cover>>& Cover::Active() { return RunState<std::vector<Ref<Cover>>>(); }

Ref<Cover> Cover::Shown() {
    const std::vector<Ref<Cover>>& active = Active();
    const auto shown = std::ranges::find_if(active, [](const Ref<Cover>& cover) { return cover && cover->IsShown(); });
    return shown == active.end() ? nullptr : *shown;
}

// A cover that has begun to go, by its animator or by letting touches through, shows only what is behind it.
bool Cover::IsShown() const {
    const Ref<PanelAnimator> animator = Get<PanelAnimator>();
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    return !(animator && animator->IsClosing()) && !(group && !group->blocksPointer);
}

void Cover::Enabled() { Active().emplace_back(this); }

void Cover::Disabled() { std::erase(Active(), Ref<Cover>(this)); }

}  // namespace Vostrel
