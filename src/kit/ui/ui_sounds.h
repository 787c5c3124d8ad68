#pragma once

#include <string>
#include <vector>

#include "kit/ui/ui_button.h"
#include "platform/audio.h"

namespace Vostrel {

/// Plays one of its clips when the button beside it goes down, and one when it clicks.
class UIButton_Sound : public Component {
public:
    void Describe(Fields& f) override;

    void ClickSound();
    void OnDownSound();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    Ref<UIButton> UIbutton;
    std::vector<Ref<AudioClip>> downClips, clickClips;
    float volume = 1;
};

/// For a toggle's event: a sound group for each value.
class UIToggle_Sound : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void ClickSound(bool value);

private:
    std::string toTrue, toFalse;
};

/// For any event: one of its clips.
class UI_Sound : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void PlaySound();

private:
    std::vector<Ref<AudioClip>> clips;
    float volume = 1;
};

}  // namespace Vostrel
