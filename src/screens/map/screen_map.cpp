/*
 * Connects the map's buttons, coin counter and ambience while the screen is enabled. Enabling
 * subscribes the handlers, starts the sound and shows the saved coins; disabling unsubscribes them
 * and makes the play button ready for the next visit. A press on play hides the badges and fades
 * the sound out.
 */
#include "screens/map/screen_map.h"

#include "kit/save/save_manager.h"
#include "kit/sound/sound_agent.h"
#include "kit/ui/ui_button.h"
#include "platform/fields.h"
#include "platform/ui_motion.h"
#include "screens/framework/ui_smooth_int.h"
#include "screens/map/map_ui_manager.h"

namespace TRAMELGameKit {

void Screen_Map::Describe(Fields& f) {
    Screen::Describe(f);
    f("playButton", playButton);
    f("settingsButton", settingsButton);
    f("moneyTxt", moneyTxt);
    f("screenAmbiant", screenAmbiant);
    f("soundAgent", soundAgent);
    f("popupSettings", popupSettings);
}

void Screen_Map::Enabled() {
    constexpr float FADE_IN_SECONDS = 2;
    Screen::Enabled();
    playButton->OnClick.Add(this, &Screen_Map::PlayButton_OnClick);
    settingsButton->OnClick.Add(this, &Screen_Map::SettingsButton_OnClick);
    soundAgent->Play(screenAmbiant, -1, SoundAgent::FadeType::FadeIn, FADE_IN_SECONDS);
    UpdateCoinText(SaveManager::currentSave().Coins());
}

void Screen_Map::Disabled() {
    Screen::Disabled();
    hasAlreadyClicked = false;
    playButton->OnClick.Remove(this, &Screen_Map::PlayButton_OnClick);
    settingsButton->OnClick.Remove(this, &Screen_Map::SettingsButton_OnClick);
}

void Screen_Map::UpdateCoinText(double score) { moneyTxt->Value = score; }

void Screen_Map::PlayButton_OnClick() {
    // Only the first press counts until Disabled resets the flag, so a double tap does not restart
    // the fades.
    if (std::exchange(hasAlreadyClicked, true)) return;
    MapUIManager::Instance()->FadeMapUI(0);
    // The sound fades for as long as the outro lasts, or stops with a fade of 0 when there is no
    // animator.
    soundAgent->Stop(SoundAgent::FadeType::FadeOut, introOutroAnimator ? introOutroAnimator->OutroDuration() : 0);
}

}  // namespace TRAMELGameKit
