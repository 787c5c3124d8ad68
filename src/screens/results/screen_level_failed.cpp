/*
 * Pays a lost level its coins through the base class, with no gem beside them, and offers a video
 * that multiplies them. Frame keeps both claim labels in step with the wheel, and Leave hands over
 * to EndLevelFailed.
 */
#include "screens/results/screen_level_failed.h"

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/results/rv_button.h"
#include "screens/results/spin_wheel.h"

namespace TRAMELGameKit {

Screen_LevelFailed::Screen_LevelFailed()
    : LevelEndScreen({.interstitial = VideoData::p_game_fail,
                      .video = VideoData::v_level_fail_kovt,
                      .sound = "LevelFailClip",
                      .rewardItem = "Level Failed",
                      .claimItem = "Level Failed SpinWheel RV",
                      .result = "1"}) {}

void Screen_LevelFailed::Describe(Fields& f) {
    LevelEndScreen::Describe(f);
    f("txt_claimAmount1", txt_claimAmount1);
    f("txt_claimAmount2", txt_claimAmount2);
    f("cameraImg", cameraImg).Optional();
}

void Screen_LevelFailed::Display() {
    Screen::Display();
    PresentReward();
    // The image is an optional field, hence the test. One free video left hides it, and a count of
    // zero or below shows it.
    if (cameraImg) cameraImg->SetActive(SaveManager::currentSave().freeRVCount <= 0);
    OVRAManager::instance()->OnTjLevelFail(LevelPlayed());
}

void Screen_LevelFailed::Frame() {
    const std::string coins = UIUtils::KiloFormat(levelCoinsWon * spinWheel->GetSpinCurrentMultiplier());
    txt_claimAmount1->text = coins;
    txt_claimAmount2->text = coins;
}

void Screen_LevelFailed::Disabled() {
    LevelEndScreen::Disabled();
    // The screen can be disabled when there is no manager instance, and then the hide call is
    // skipped.
    if (OVRAManager::instance()) OVRAManager::instance()->OnHideMSG(VideoData::load_msg);
}

// A loss does not raise the saved level, so it is the one just played, without the step back that
// the win screen takes.
int Screen_LevelFailed::LevelPlayed() const { return SavedLevel(); }

void Screen_LevelFailed::EndLevelFailed() {
    UIManager::Instance()->DisplayUpgradeScreen();
    LevelManager::Instance()->ScreenLevelFailed_NotifyEnd();
    rvButton->UIButtonComp()->Enable(true);
}

}  // namespace TRAMELGameKit
