#include "kit/ui/ui_sounds.h"

#include "kit/sound/sound_system.h"
#include "platform/fields.h"

namespace Vostrel {

namespace {

void PlayOneOf(const std::vector<Ref<AudioClip>>& clips, float volume) {
    UISoundManager::Instance()->PlayUISoundOneShot(SoundSystem::GetRandomClip(clips), volume);
}

}  // namespace

void UIButton_Sound::Describe(Fields& f) {
    f("downClips", downClips);
    f("clickClips", clickClips);
    f("volume", volume).AtLeast(0);
}

void UIButton_Sound::ClickSound() { PlayOneOf(clickClips, volume); }

void UIButton_Sound::OnDownSound() { PlayOneOf(downClips, volume); }

void UIButton_Sound::Created() { UIbutton = Get<UIButton>(); }

void UIButton_Sound::Enabled() {
    UIbutton->OnClick.Add(this, &UIButton_Sound::ClickSound);
    UIbutton->OnDown.Add(this, &UIButton_Sound::OnDownSound);
}

void UIButton_Sound::Disabled() {
    if (!UIbutton) return;
    UIbutton->OnClick.RemoveAll(this);
    UIbutton->OnDown.RemoveAll(this);
}

void UIToggle_Sound::Describe(Fields& f) {
    f("toTrue", toTrue);
    f("toFalse", toFalse);
}

void UIToggle_Sound::Expose(Methods& m) { m("ClickSound", this, &UIToggle_Sound::ClickSound); }

void UIToggle_Sound::ClickSound(bool value) { SoundGroups::Play(value ? toTrue : toFalse); }

void UI_Sound::Describe(Fields& f) {
    f("clips", clips);
    f("volume", volume).AtLeast(0);
}

void UI_Sound::Expose(Methods& m) { m("PlaySound", this, &UI_Sound::PlaySound); }

void UI_Sound::PlaySound() { PlayOneOf(clips, volume); }

}  // namespace Vostrel
