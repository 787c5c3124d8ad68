#pragma once

#include "screens/framework/screen.h"

namespace platform {
class AudioClip;
}

namespace Vostrel {
class SoundAgent;
}

namespace TRAMELGameKit {

/// The buttons, the coin counter and the ambience over the level map.
class Screen_Map : public Screen {
public:
    void Describe(Fields& f) override;

    void UpdateCoinText(double score);

private:
    void Enabled() override;
    void Disabled() override;
    void PlayButton_OnClick();
    void SettingsButton_OnClick() { popupSettings->SetActive(true); }

    Ref<UIButton> playButton, settingsButton;
    Ref<UISmoothInt> moneyTxt;
    Ref<AudioClip> screenAmbiant;
    Ref<SoundAgent> soundAgent;
    Ref<Object> popupSettings;
    bool hasAlreadyClicked = false;
};

}  // namespace TRAMELGameKit
