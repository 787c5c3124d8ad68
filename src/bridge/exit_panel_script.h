#pragma once

#include "kit/namespaces.h"

namespace platform {
class Button;
}

namespace Vostrel {

/// Asks whether to quit, and holds game time still meanwhile; the time scale stays the game's own. Its buttons are the
/// children "bg/sure" and "bg/cancel".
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
};

}  // namespace Vostrel
