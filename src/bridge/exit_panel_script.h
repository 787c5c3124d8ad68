#pragma once

#include "kit/namespaces.h"

namespace platform {
class Button;
}

namespace Vostrel {

/// Asks whether to quit, and holds the game meanwhile. Its buttons are the children "bg/sure" and "bg/cancel".
class ExitPanelScript : public Component {
public:
    /// Needs nothing: the panel finds its buttons when it starts.
    void Init() {}

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    Ref<Button> m_sureBtn;
    Ref<Button> m_cancelBtn;
    float timescaleRecord = 1;  // of the game behind the panel, which may already stand still for a popup
};

}  // namespace Vostrel
