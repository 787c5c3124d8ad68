/*
 * Shows a reward of coins or energy and pays it out after a video. DisplayReward stores the offer,
 * DisplayPopUp fills in the texts and logos from it, and EnablePopupButtons opens it to taps. Pay
 * is the single way to the reward: it closes the offer first, then adds coins at once or pours
 * energy into the bar in steps. The flag isOnOffer follows the state of the buttons and decides
 * whether Pay still does anything.
 */
#include "meta/plane/pop_up_reward.h"

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "level/flow/game_manager.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/ui_motion.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/energy_slider.h"
#include "screens/results/rv_button.h"
#include "screens/widgets/popup_info.h"

namespace Vostrel {

namespace {
constexpr int POURS = 5;
constexpr float BEFORE_POURING = 0.51f, BETWEEN_POURS = 0.25f;
constexpr float FLIGHT_SECONDS = 0.25f;
constexpr std::string_view OPACITY = "_Opacity";
}  // namespace

void PopUpReward::Describe(Fields& f) {
    PopUpScreen::Describe(f);
    f("closeButton", closeButton);
    f("skipButton", skipButton);
    f("rewardText", rewardText);
    f("titleText", titleText);
    f("coinLogo", coinLogo);
    f("energyLogo", energyLogo);
    f("fakeCoinIcon", coinFeed.icon).Optional();
    f("coinFeedPosition", coinFeed.goal).Optional();
    f("fakeEnergyIcon", energyFeed.icon).Optional();
    f("energyFeedPosition", energyFeed.goal).Optional();
    f("goldColor", goldColor);
    f("energyColor", energyColor);
    f("popupInfo", popupInfo);
    f("rvButton", rvButton);
    f("rvButtonImg", rvButtonImg);
}

void PopUpReward::DisplayReward(const RewardInfo& info) {
    // Stored before the popup opens, because DisplayPopUp and Pay read the offer from here.
    lastReward = info;
    OpenPopup();
}

void PopUpReward::DisplayPopUp() {
    const bool isEnergy = lastReward.rewardType == RewardType::Energy;
    titleText->text = lastReward.title;
    rewardText->text = isEnergy ? std::to_string(lastReward.reward) : UIUtils::KiloFormat(lastReward.reward);
    rewardText->color = isEnergy ? energyColor : goldColor;
    energyLogo->SetActive(isEnergy);
    coinLogo->SetActive(!isEnergy);

    OVRAManager& bridge = *OVRAManager::instance();
    bridge.CheckAdReady(VideoData::v_mission_kovt, rvButton->Owner(), rvButtonImg);
    bridge.OnShowAdPlaqueOppo(VideoData::p_back, SavedLevel());
    bridge.OnHideZk();
    bridge.OnShowMSG(VideoData::load_msg);
}

void PopUpReward::HidePopUp() { OVRAManager::instance()->OnHideMSG(VideoData::load_msg); }

void PopUpReward::EnablePopupButtons() {
    // Also removes the handlers of an earlier call, so the ones added below never double up.
    // Calling it after them would leave the buttons without any.
    EnableButtons(true);
    closeButton->OnClick.Add(this, &PopUpReward::Close);
    skipButton->OnClick.Add(this, &PopUpReward::Skip);
    rvButton->UIButtonComp()->OnClick.Add(this, &PopUpReward::ClaimButton_OnClick);
    rvButton->Display();
}

void PopUpReward::DisablePopupButtons() { EnableButtons(false); }

void PopUpReward::EnableButtons(bool enabled) {
    isOnOffer = enabled;
    for (const Ref<UIButton>& button : {closeButton, skipButton, rvButton->UIButtonComp()}) {
        button->OnClick.RemoveAll(this);
        button->Enable(enabled);
    }
}

// Reports to the bridge before closing, while closeButton goes straight to Close.
void PopUpReward::Skip() {
    OVRAManager::instance()->OnShowAdPlaqueNoOppo(VideoData::p_back, SavedLevel());
    Close();
}

void PopUpReward::ClaimButton_OnClick() {
    OVRAManager::instance()->OnShowAd(VideoData::v_mission_kovt, [self = Ref<PopUpReward>(this)] {
        // The popup may be gone by the time the video ends, hence the tested Ref.
        if (self) self->Pay();
    });
}

void PopUpReward::OnRewardedVideoEnded(const VideoReward&, const AdInfo&) { Pay(); }

void PopUpReward::OnRewardedVideoFailed() {
    Close();
    popupInfo->Show(PopupInfo::PopupInfoType::RVNotAvailable);
}

void PopUpReward::Pay() {
    // Both the button's callback and OnRewardedVideoEnded lead here. The first call turns the
    // offer off through DisablePopupButtons, so a second one pays nothing.
    if (!isOnOffer) return;
    DisablePopupButtons();
    if (lastReward.rewardType == RewardType::Energy) {
        // The routine takes the amount of one pour, so a reward of 100 goes in as five times 20.
        StartRoutine(PourEnergy(lastReward.reward / POURS));
        return;
    }
    GameManager::Instance()->AddCoins(lastReward.reward);
    SoundGroups::Play("Coin");
    Close();
}

// Waits in real seconds, so it runs on while game time is stopped. The contents disappear after
// 0.51 seconds, the last pour comes at 1.76 and Close at about 2.01. The popup counts as open
// until then, with its buttons off.
Routine PopUpReward::PourEnergy(int amount) {
    const Ref<EnergySlider> bar = UIManager::Instance()->energySlider;
    HidePopUp();
    co_await RealSeconds(BEFORE_POURING);
    popUpRootFolder->SetActive(false);
    for (int i = 0; i < POURS; ++i) {
        co_await RealSeconds(BETWEEN_POURS);
        bar->BumpSlider();
        GameManager::Instance()->AddEnergy(amount);
        SoundGroups::Play("Loot");
    }
    bar->ResetBumpSlider();
    co_await RealSeconds(BETWEEN_POURS);
    Close();
}

void PopUpReward::Feed::Fly() {
    icon->Owner().SetActive(true);
    // Reset puts the icon back to this position, so Fly has to come first. A second Fly without a
    // Reset between them would store the place where the icon has flown to.
    defaultPos = icon->GetRect()->AnchoredPosition();
    Tweens::AnchoredMove(icon->GetRect(), goal->AnchoredPosition(), FLIGHT_SECONDS).SetEase(Ease::InCubic).Unscaled();
    Tweens::Scale(icon->Owner(), 0.5f, FLIGHT_SECONDS).SetEase(Ease::InBack).Unscaled();
    Tweens::Float(icon, icon->GetFloat(OPACITY), 1, 0.2f, [image = icon](float value) {
        image->SetFloat(OPACITY, value);
    }).Unscaled();
}

void PopUpReward::Feed::Reset() const {
    // Fly fades from the current opacity to 1, so the next flight needs it back at 0 to fade in
    // again.
    icon->SetFloat(OPACITY, 0);
    icon->Owner().SetActive(false);
    icon->GetRect()->SetAnchoredPosition(defaultPos);
    icon->Owner().SetLocalScale(1);
}

}  // namespace Vostrel
