/*
 * Gives interface events their sounds. Button and general sounds go through PlayOneOf(), which
 * picks a random clip for the scene's manager, while the toggle names a sound group and needs no
 * manager. The button's component listens only while it is enabled.
 */
#include "kit/ui/ui_sounds.h"

#include <utility>

#include "kit/sound/sound_system.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Vostrel {

namespace {

struct MissingManager {
    bool told = false;
};

/// A scene without an interface sound manager is silent here, and says so once.
void PlayOneOf(const std::vector<Ref<AudioClip>>& clips, float volume) {
    const Ref<UISoundManager> manager = UISoundManager::Instance();
    if (manager) return manager->PlayUISoundOneShot(SoundSystem::GetRandomClip(clips), volume);
    // The exchange sets the flag and yields its old value, so the first call alone gets to the
    // warning.
    if (!std::exchange(RunState<MissingManager>().told, true)) {
        Log::Warning("interface sounds are silent: the scene has no UISoundManager");
    }
}

}  // namespace

void UIButton_Sound::Describe(Fields& f) {
    f("downClips", downClips);
    f("clickClips", clickClips);
    f("volume", volume).AtLeast(0);
}

void UIButton_Sound::ClickSound() { PlayOneOf(clickClips, volume); }

void UIButton_Sound::OnDownSound() { PlayOneOf(downClips, volume); }

// Has to run before Enabled(), which uses the reference untested.
void UIButton_Sound::Created() { UIbutton = Get<UIButton>(); }

void UIButton_Sound::Enabled() {
    UIbutton->OnClick.Add(this, &UIButton_Sound::ClickSound);
    UIbutton->OnDown.Add(this, &UIButton_Sound::OnDownSound);
}

void UIButton_Sound::Disabled() {
    // With no button there is nothing to unsubscribe from.
    if (!UIbutton) return;
    // Without the removal, enabling again would add a second handler and double the sound.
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
