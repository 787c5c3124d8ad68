/*
 * A press flips the stored state, shows the matching one of two objects and then tells the
 * listeners.
 */
#include "screens/widgets/toggle_button.h"

#include "platform/fields.h"

namespace Vostrel {

void ToggleButton::Describe(Fields& f) {
    PointerReceiver::Describe(f);
    f("OnDown", OnDown);
    f("enabledToogle", enabledToogle);
    f("disabledToogle", disabledToogle);
    f("toggleEnabled", toggleEnabled);
}

void ToggleButton::PointerDown(const PointerEvent& event) {
    PointerReceiver::PointerDown(event);
    EnableToggle(!toggleEnabled);
    // Raised last, so the two looks already match the state that listeners receive.
    OnDown(toggleEnabled);
}

void ToggleButton::EnableToggle(bool enabled) {
    enabledToogle->SetActive(enabled);
    disabledToogle->SetActive(!enabled);
    toggleEnabled = enabled;
}

}  // namespace Vostrel
