#pragma once

#include <string>

#include "screens/declarations.h"

namespace Vostrel {

class ToggleButton;

/// The settings: sound, vibrations and the channel's pages. It is open while its object is active.
class PopupSettings : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void CloseButton_OnClick();
    /// The game has no purchases to restore, and says so.
    void Restore_OnClick();
    void Privacy_OnClick();
    /// A cheat: wins the running level.
    void GameEnd();

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void ToggleSound_OnDown(bool enabled);
    void ToggleVibrations_OnDown(bool enabled);

    Ref<ToggleButton> toggleSound, toggleVibrations;
    Ref<UIButton> closeButton;
    Ref<PopupInfo> popupInfo;
    Ref<Button> ys;  // the privacy policy
    Ref<Button> xy;  // the user agreement
    Ref<Button> moreGameBtn;
    Ref<Label> vivo;   // that channel's contact text
    Ref<Object> oppo;  // that channel's note
    std::string privacyPage;
};

}  // namespace Vostrel
