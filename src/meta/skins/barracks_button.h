#pragma once

#include "kit/ui/ui_button.h"

namespace Vostrel {

/// The home screen's way to the barracks, with a badge for new skins.
class BarracksButton : public UIButton {
public:
    void Describe(Fields& f) override;

    void ShowNotification() { Notification->SetActive(true); }
    void ClearNotification() { Notification->SetActive(false); }

    Ref<Object> Notification;
};

}  // namespace Vostrel
