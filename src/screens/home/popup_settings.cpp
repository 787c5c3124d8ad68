/*
 * Runs the settings popup: its toggles are set from the save when it starts, and each later change
 * goes at once to the save and to the sound or haptic system. An OVRAManager message is shown
 * whenever the popup is enabled and hidden when it is disabled.
 */
#include "screens/home/popup_settings.h"

#include "bridge/ovra_manager.h"
#include "kit/haptics/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/level_manager.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/run_state.h"
#include "platform/ui.h"
#include "screens/widgets/popup_info.h"
#include "screens/widgets/toggle_button.h"

namespace Vostrel {

void PopupSettings::Describe(Fields& f) {
    f("toggleSound", toggleSound);
    f("toggleVibrations", toggleVibrations);
    f("closeButton", closeButton);
    f("popupInfo", popupInfo);
    f("ys", ys);
    f("xy", xy);
    f("moreGameBtn", moreGameBtn);
    f("vivo", vivo);
    f("oppo", oppo);
    f("privacyPage", privacyPage).NotEmpty();
}

void PopupSettings::Expose(Methods& m) {
    // These strings are the names the handlers are exposed under, so they must stay the same if a
    // method is renamed.
    m("Restore_OnClick", this, &PopupSettings::Restore_OnClick);
    m("Privacy_OnClick", this, &PopupSettings::Privacy_OnClick);
    m("GameEnd", this, &PopupSettings::GameEnd);
}

void PopupSettings::Enabled() { OVRAManager::instance()->OnShowMSG(VideoData::load_msg); }

void PopupSettings::Started() {
    toggleSound->OnDown.Add(this, &PopupSettings::ToggleSound_OnDown);
    toggleVibrations->OnDown.Add(this, &PopupSettings::ToggleVibrations_OnDown);
    closeButton->OnClick.Add(this, &PopupSettings::CloseButton_OnClick);

    const GameData& save = SaveManager::currentSave();
    toggleSound->EnableToggle(save.soundsEnabled);
    HapticManager::Instance()->EnabledHaptic(save.vibrationsEnabled);
    toggleVibrations->EnableToggle(save.vibrationsEnabled);
    OVRAManager::instance()->OnShowBtnByChanel({}, moreGameBtn, xy, ys, {}, oppo, vivo);
}

void PopupSettings::Disabled() {
    // The popup can also be disabled when the manager is already gone, hence the check.
    if (OVRAManager::instance()) OVRAManager::instance()->OnHideMSG(VideoData::load_msg);
}

void PopupSettings::ToggleSound_OnDown(bool enabled) {
    // The toggle says whether sound is on, the listener whether it is paused, so true becomes
    // SetPaused(false).
    AudioListener::SetPaused(!enabled);
    SaveManager::currentSave().soundsEnabled = enabled;
    SaveManager::SaveGame();
}

void PopupSettings::ToggleVibrations_OnDown(bool enabled) {
    // Set before the call below, so that its save already contains the new choice.
    SaveManager::currentSave().vibrationsEnabled = enabled;
    HapticManager::Instance()->EnabledHaptic(enabled);  // which saves
}

void PopupSettings::CloseButton_OnClick() {
    Owner().SetActive(false);
    OVRAManager::instance()->OnShowZk();
}

void PopupSettings::Restore_OnClick() { popupInfo->Show(PopupInfo::PopupInfoType::NothinToRestore); }

void PopupSettings::Privacy_OnClick() { Service<Application>().OpenPage(privacyPage); }

void PopupSettings::GameEnd() {
    // Ends a started level as completed, and does nothing when none has started.
    if (LevelManager::Instance()->IsLevelStarted) LevelManager::Instance()->NotifyLevelComplete();
}

}  // namespace Vostrel
