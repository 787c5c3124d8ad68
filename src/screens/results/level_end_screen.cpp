/*
 * Pays the level's reward and offers to multiply it for a video. PresentReward credits the base
 * coins at once and starts the wheel; a paid video then adds the difference through OnVideoPaid,
 * CreditClaim and Claim, which ends in Leave. The other way out is the no-thanks button, which
 * appears after a delay. Two click flags, a display counter and the stopped delay keep these
 * routes from paying or leaving twice.
 */
#include "screens/results/level_end_screen.h"

#include <fmt/core.h>

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/particles.h"
#include "platform/publisher.h"
#include "platform/run_state.h"
#include "screens/framework/ui_smooth_int.h"
#include "screens/results/rv_button.h"
#include "screens/results/spin_wheel.h"
#include "screens/widgets/popup_info.h"

namespace TRAMELGameKit {
namespace {

constexpr float NO_THANKS_DELAY = 2;
constexpr float CLAIM_DELAY = 0.15f;
constexpr float LEAVE_DELAY = 1.5f;

}  // namespace

void LevelEndScreen::Describe(Fields& f) {
    Screen::Describe(f);
    f("btn_noThanks", btn_noThanks);
    f("spinWheel", spinWheel);
    f("txt_score", txt_score);
    f("psRewardedReward1", psRewardedReward1);
    f("psRewardedReward2", psRewardedReward2);
    f("popupInfo", popupInfo);
    f("rvButton", rvButton);
    f("rvButtonImg", rvButtonImg);
}

void LevelEndScreen::Enabled() {
    Screen::Enabled();
    hasClickedButtonClaim = hasClickedButtonNoThanks = false;
    // Numbers this showing, so that RVButton_OnClick's callback can tell a video asked for in an
    // earlier one and ignore it.
    ++displayCount;
    rvButton->UIButtonComp()->OnClick.Add(this, &LevelEndScreen::RVButton_OnClick);
    btn_noThanks->OnClick.Add(this, &LevelEndScreen::BTN_NoThanks_OnClick);
    OVRAManager::instance()->OnShowMSG(VideoData::load_msg);
    OVRAManager::instance()->OnShowAdPlaqueOppo(outcome.interstitial, SavedLevel());
}

void LevelEndScreen::Disabled() {
    Screen::Disabled();
    // Enabled adds the handlers at each showing; if they stayed, one click would run them twice.
    rvButton->UIButtonComp()->OnClick.RemoveAll(this);
    btn_noThanks->OnClick.RemoveAll(this);
}

void LevelEndScreen::PresentReward() {
    levelCoinsWon = LevelManager::Instance()->LevelRewardWon;
    ReportGain("Coins", levelCoinsWon, outcome.rewardItem);
    // Credited before any choice is made, so a player who declines the video keeps these coins,
    // and CreditClaim must add only the rest.
    GameManager::Instance()->AddCoins(levelCoinsWon);
    ShowGain(*txt_score, levelCoinsWon);
    SoundGroups::Play(outcome.sound);
    spinWheel->StartWheel();
    OfferVideo();

    btn_noThanks->Owner().SetActive(false);
    // The handle is kept because OnVideoPaid has to stop this timer, which would otherwise bring
    // the button back during the claim.
    noThanksDelay = After(NO_THANKS_DELAY, [this] { btn_noThanks->Owner().SetActive(true); });

    OVRAManager::instance()->OnTjCustom("self_InGame", "level", std::to_string(LevelPlayed()));
    OVRAManager::instance()->OnTjCustom("self_InGame", "result", outcome.result);
}

void LevelEndScreen::OfferVideo() {
    const bool ready = OVRAManager::instance()->CheckAdReady(outcome.video);
    rvButton->Owner().SetActive(ready);
    if (!ready) return;
    rvButton->Display();
    OVRAManager::instance()->CheckAdReady(rvButtonImg);
}

void LevelEndScreen::RVButton_OnClick() {
    // The flag is set only when a video pays, so the player can press again after one that did
    // not.
    if (hasClickedButtonClaim) return;
    // Read at the press and carried into the callback, so the wheel's position when the video ends
    // does not change the prize.
    const int multiplier = spinWheel->GetSpinCurrentMultiplier();
    OVRAManager::instance()->OnShowAd(outcome.video,
                                      [self = Ref<LevelEndScreen>(this), multiplier, asked = displayCount] {
                                          // The screen may be gone or shown anew by the time the
                                          // video ends, so both are tested.
                                          if (self && self->displayCount == asked) self->OnVideoPaid(multiplier);
                                      });
    OVRAManager::instance()->OnHideMSG(VideoData::load_msg);
}

// Reached from the callback of OnShowAd and from OnRewardedVideoEnded. The exchange lets only the
// first of them through, so one showing pays at most one claim.
void LevelEndScreen::OnVideoPaid(int multiplier) {
    // Nothing for a video that pays after the player has left.
    if (!Owner().IsActive() || std::exchange(hasClickedButtonClaim, true)) return;
    rvButton->UpdateTextOnly();
    spinWheel->StopWheel();
    // Leaving now would drop a claim that is already paid for.
    noThanksDelay.Stop();
    btn_noThanks->Owner().SetActive(false);
    // The coins are added before the delay and the effects, so a claim cut short there has already
    // been paid.
    CreditClaim(multiplier);  // with the video's reward, in its write
    WaitToExecute(CLAIM_DELAY, [this] { StartRoutine(Claim()); });
}

void LevelEndScreen::OnRewardedVideoEnded(const VideoReward&, const AdInfo&) {
    OnVideoPaid(spinWheel->GetSpinCurrentMultiplier());
}

void LevelEndScreen::OnRewardedVideoFailed() { popupInfo->Show(PopupInfo::PopupInfoType::RVNotAvailable); }

Routine LevelEndScreen::Claim() {
    psRewardedReward1->Play();
    psRewardedReward2->Play();
    SoundGroups::Play("Coin");
    rvButton->UIButtonComp()->Enable(false);
    // Gives the particles and the counter time to play; with CLAIM_DELAY the screen is left about
    // 1.65 seconds after the payment.
    co_await Seconds(LEAVE_DELAY);
    Leave();
}

void LevelEndScreen::CreditClaim(int multiplier) {
    const double afterRVMoneyWon = levelCoinsWon * multiplier;
    ShowGain(*txt_score, afterRVMoneyWon);
    // With 100 coins won and a multiplier of 3, the counter shows 300 but only 200 are added, as
    // PresentReward has already paid the first 100. A multiplier of 1 adds nothing.
    GameManager::Instance()->AddCoins(afterRVMoneyWon - levelCoinsWon);
    ReportClaim("Coins", afterRVMoneyWon - levelCoinsWon);
}

void LevelEndScreen::BTN_NoThanks_OnClick() {
    // A second tap would otherwise call Leave again.
    if (std::exchange(hasClickedButtonNoThanks, true)) return;
    OVRAManager::instance()->OnHideMSG(VideoData::load_msg);
    Leave();
    OVRAManager::instance()->OnShowAdPlaqueNoOppo(outcome.interstitial, SavedLevel());
}

void LevelEndScreen::ReportClaim(std::string_view currency, double amount) const {
    // The claim is reported only when the button stands for a rewarded video; the coins are added
    // in either case.
    if (rvButton->IsRV) ReportGain(currency, amount, outcome.claimItem);
}

void LevelEndScreen::ReportGain(std::string_view currency, double amount, std::string_view item) const {
    Service<Publisher>().ResourceEvent(ResourceFlow::Source, currency, ToFloat(amount), item,
                                       fmt::format("Level : {}", LevelPlayed()));
}

void LevelEndScreen::ShowGain(UISmoothInt& counter, double amount) {
    counter.Prefix = "+";
    counter.Value = amount;
}

}  // namespace TRAMELGameKit
