#pragma once

#include "platform/ui_pointer.h"
#include "screens/declarations.h"

namespace Vostrel {

/// A switch with two looks, which flips as soon as it is pressed.
class ToggleButton : public PointerReceiver {
public:
    void Describe(Fields& f) override;
    void PointerDown(const PointerEvent& event) override;

    /// Raises nothing.
    void EnableToggle(bool enabled);

    BindableEvent<bool> OnDown;  // with the new state

private:
    Ref<Object> enabledToogle, disabledToogle;
    bool toggleEnabled = true;
};

}  // namespace Vostrel
