#pragma once

#include "engine/render/roster.h"
#include "engine/system.h"
#include "platform/ui_layout.h"

namespace engine {

/// Knows the running parts of the UI, and settles their places at the end of each frame.
class UiSystem : public System {
public:
    UiSystem() : System(Phase::Layout) {}
    void Step() override;

    Roster<Canvas> canvases;
    Roster<Rect> rects;
    Roster<Label> labels;
    Roster<Layout> layouts;
};

inline UiSystem& TheUi() { return RunState<UiSystem>(); }

/// The `Rect` beside a component that cannot do without one. Throws when there is none.
Rect& RectOf(const Component& component);

}  // namespace engine
