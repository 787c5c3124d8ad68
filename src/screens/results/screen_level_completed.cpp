/*
 * Pays a won level: opening credits a gem and then, through the base class, the coins, and a
 * claimed multiplier tops up both. Frame rewrites the claim labels from the sector under the
 * arrow, so the offer follows the wheel. The star variant runs the same opening first and then
 * adds its own entrance animation.
 */
#include "screens/results/screen_level_completed.h"

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_smooth_int.h"
#include "screens/results/rv_button.h"
#include "screens/results/spin_wheel.h"

namespace TRAMELGameKit {

Screen_LevelCompleted::Screen_LevelCompleted()
    : LevelEndScreen({.interstitial = VideoData::p_game_win,
                      .video = VideoData::v_level_win_kovt,
                      .sound = "LevelWinClip",
                      .rewardItem = "Level Won",
                      .claimItem = "SpinWheel RV",
                      .result = "0"}) {}

void Screen_LevelCompleted::Describe(Fields& f) {
    LevelEndScreen::Describe(f);
    f("txt_scoreGem", txt_scoreGem);
    f("txt_claimAmountGoldRV", txt_claimAmountGoldRV);
    f("txt_claimAmountGoldTicket", txt_claimAmountGoldTicket);
    f("txt_claimAmountGemRV", txt_claimAmountGemRV);
    f("txt_claimAmountGemTicket", txt_claimAmountGemTicket);
}

void Screen_LevelCompleted::Display() {
    Screen::Display();
    // The gem goes in ahead of PresentReward, which saves, so that save already includes it.
    GameManager::Instance()->AddGems(levelGemWon);
    ShowGain(*txt_scoreGem, levelGemWon);
    PresentReward();
    OVRAManager::instance()->OnTjStartWin(LevelPlayed());
}

void Screen_LevelCompleted::Frame() {
    const int multiplier = spinWheel->GetSpinCurrentMultiplier();
    const std::string coins = UIUtils::KiloFormat(levelCoinsWon * multiplier);
    const std::string gems = NumberText(levelGemWon * multiplier);
    txt_claimAmountGoldRV->text = coins;
    txt_claimAmountGoldTicket->text = coins;
    txt_claimAmountGemRV->text = gems;
    txt_claimAmountGemTicket->text = gems;
}

void Screen_LevelCompleted::Disabled() {
    // Listeners hear of the end before the base class does its own work on hiding.
    onLevelCompleteEnd();
    LevelEndScreen::Disabled();
}

// Display has already credited the plain gem, so only the difference is added and reported. With a
// multiplier of 4 the counter is given 4 gems, while 3 go to the balance.
void Screen_LevelCompleted::CreditClaim(int multiplier) {
    LevelEndScreen::CreditClaim(multiplier);
    const double afterRVGemWon = levelGemWon * multiplier;
    ShowGain(*txt_scoreGem, afterRVGemWon);
    GameManager::Instance()->AddGems(afterRVGemWon - levelGemWon);
    ReportClaim("Gems", afterRVGemWon - levelGemWon);
}

/// The win has already raised the saved level.
int Screen_LevelCompleted::LevelPlayed() const { return SavedLevel() - 1; }

// Moves on to the upgrade screen, tells the level manager, and leaves the video button enabled for
// the next display.
void Screen_LevelCompleted::EndLevelComplete() {
    UIManager::Instance()->DisplayUpgradeScreen();
    LevelManager::Instance()->ScreenLevelComplete_NotifyEnd();
    rvButton->UIButtonComp()->Enable(true);
}

void Screen_LevelCompleted::UpdateRVbutton() { rvButton->UpdateRVType(); }

void Screen_LevelCompleted_Stars::Describe(Fields& f) {
    Screen_LevelCompleted::Describe(f);
    f("stars", stars);
}

void Screen_LevelCompleted_Stars::Display() {
    Screen_LevelCompleted::Display();
    InitStars();
}

void Screen_LevelCompleted_Stars::InitStars() {
    constexpr float POP_SECONDS = 0.35f, SECONDS_APART = 0.2f, OVERSHOOT = 3;
    float delay = 0;
    for (const Ref<Object>& star : stars->Children()) {
        // The delay grows before it is used, so even the first star waits: three stars start at
        // 0.2, 0.4 and 0.6 seconds, and the last one settles at 0.95.
        delay += SECONDS_APART;
        // Tweens left from an earlier display would otherwise go on changing the scale that is
        // reset here.
        Tweens::KillAll(star);
        star->SetLocalScale(0);
        // Unscaled time keeps the stars popping even when game time is slowed or stopped.
        Tweens::Scale(star, 1, POP_SECONDS).SetEase(Ease::OutBack, OVERSHOOT).SetDelay(delay).Unscaled();
    }
}

}  // namespace TRAMELGameKit
