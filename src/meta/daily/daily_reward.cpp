/*
 * Decides when the daily reward is due and pays it through a popup. DailyReward measures the time
 * since the stored claim, after loading and on gaining focus, and has the upgrade screen open the
 * popup with a computed amount. DailyRewardUI pays that amount, or a multiple after a video, and
 * closing it stores the new claim time. The two halves share lastDailyRewardTime in the save.
 */
#include "meta/daily/daily_reward.h"

#include "battle/catalogue/unit_data_base.h"
#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "level/flow/game_manager.h"
#include "platform/audio.h"
#include "platform/date_time.h"
#include "platform/fields.h"
#include "platform/ui_graphics.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "screens/loading/loading_screen.h"
#include "screens/results/rv_button.h"

namespace Vostrel {

namespace {
constexpr double LEAST_REWARD = 50;
constexpr int FIRST_LEVEL_ON_FOCUS = 5;
}  // namespace

void DailyReward::Describe(Fields& f) {
    f("dailyNotificationMessage", dailyNotificationMessage);
    f("dailyRewardNotfificationDelay", dailyRewardNotfificationDelay).AtLeast(0);
}

void DailyReward::Started() {
    if (ShouldGrantReward() && LoadingScreen::Instance()) {
        LoadingScreen::Instance()->OnLoadingScreenComplete.Add(this,
                                                               &DailyReward::LoadingScreen_OnLoadingScreenComplete);
    }
}

void DailyReward::LoadingScreen_OnLoadingScreenComplete() {
    GrantReward();
    // Dropped after the first call, so one start of the game offers the reward here once.
    LoadingScreen::Instance()->OnLoadingScreenComplete.RemoveAll(this);
}

void DailyReward::ApplicationFocused(bool focused) {
    // Below this level, losing the focus prepares no notification and regaining it offers no
    // reward.
    if (SavedLevel() < FIRST_LEVEL_ON_FOCUS) return;
    if (!focused) return SceduleDailyNotification();
    if (ShouldGrantReward()) GrantReward();
}

// Despite being const, this writes and saves the game when the stored time does not parse. It then
// sets the clock back so that only the delay remains: for 30 minutes, 86400 - 1800 = 84600 seconds
// count as passed.
double DailyReward::TimeSinceLastReward() const {
    std::string& stored = SaveManager::currentSave().lastDailyRewardTime;
    const DateTime now{std::floor(DateTime::Now().seconds)};
    if (const auto last = DateTime::Parse(stored)) return now - *last;
    const double elapsed = DateTime::DAY - dailyRewardNotfificationDelay * DateTime::MINUTE;
    stored = (now + -elapsed).ToText();
    SaveManager::SaveGame();
    return elapsed;
}

// Strictly more than a day, so with a delay of 0 the call that sets the clock still returns false.
bool DailyReward::ShouldGrantReward() const { return TimeSinceLastReward() > DateTime::DAY; }

double DailyReward::ClampedTimeToNextReward() const {
    const double left = DateTime::DAY - TimeSinceLastReward();
    // Once the reward is due, the delay stands in for the time left. A claim 20 hours ago gives
    // 14400 seconds; one 30 hours ago, with a delay of 30 minutes, gives 1800.
    return left > 0 ? left : dailyRewardNotfificationDelay * DateTime::MINUTE;
}

double DailyReward::CalculateRewardValue() {
    const UnitDataBase& units = *UnitDataBase::Instance();
    // The floor for the amount: prices of 30 and 40 still give 50, while 30 and 120 give 120.
    double reward = LEAST_REWARD;
    for (const auto& [type, profile] : units.DefaultProgressionProfileTable())
        reward = std::max(reward, units.GetLevelUpPrice(type));
    return reward;
}

// Opens the popup without paying or touching the clock, so an unclaimed reward stays due.
void DailyReward::GrantReward() {
    UIManager::Instance()->Screens().upgradeScreen->ShowDailyRewardPopup(CalculateRewardValue());
}

void DailyReward::SceduleDailyNotification() {
    scheduled = true;
    NotificationManager::Instance()->SendNotification("Daily Reward", dailyNotificationMessage + "💸💰",
                                                      ClampedTimeToNextReward());
}

void DailyRewardUI::Describe(Fields& f) {
    f("amountText", amountText);
    f("RV_Multipler", RV_Multipler).AtLeast(1);
    f("btnClaim", btnClaim);
    f("btnClaimRV", btnClaimRV);
    f("btnClaimRVImg", btnClaimRVImg);
}

void DailyRewardUI::SetRewardValue(double amount) {
    // The label shows a shortened number, but Pay works with the full rewardValue.
    amountText->text = UIUtils::KiloFormat(amount);
    rewardValue = amount;
}

void DailyRewardUI::OpenDailyRewardPopup(double amount) {
    SetRewardValue(amount);
    // Activating the object runs Enabled, which connects the two claim buttons.
    Owner().SetActive(true);
    btnClaimRV->UpdateRVType();
}

void DailyRewardUI::Enabled() {
    OVRAManager::instance()->CheckAdReady(VideoData::v_mission_kovt, btnClaimRV->Owner(), btnClaimRVImg);
    btnClaim->OnClick.Add(this, &DailyRewardUI::OnClaim);
    btnClaimRV->UIButtonComp()->OnClick.Add(this, &DailyRewardUI::OnClaimRV);
}

void DailyRewardUI::OnClaimRV() {
    OVRAManager::instance()->OnShowAd(VideoData::v_mission_kovt, [self = Ref<DailyRewardUI>(this)] {
        // The video can outlast the popup, so the reference is tested before it is used.
        if (!self) return;
        self->btnClaimRV->UpdateTextOnly();
        self->Pay(self->RV_Multipler);
    });
}

void DailyRewardUI::Pay(double multiplier) {
    if (!Owner().IsActive()) return;  // taken while a video was on its way
    // The claim time goes to disk with the coins.
    SaveManager::currentSave().lastDailyRewardTime = DateTime::Now().ToText();
    // With a multiplier of 3, a reward of 120 pays 360 coins.
    GameManager::Instance()->AddCoins(multiplier * rewardValue);
    SoundGroups::Play("Coin");
    ClosePopup();
}

void DailyRewardUI::ClosePopup() {
    SaveManager::currentSave().lastDailyRewardTime = DateTime::Now().ToText();
    SaveManager::SaveGame();  // the clock that stops the reward being paid twice
    // Enabled adds these handlers at the next opening, so leaving them would make one press count
    // twice.
    btnClaim->OnClick.RemoveAll(this);
    btnClaimRV->UIButtonComp()->OnClick.RemoveAll(this);
    Owner().SetActive(false);
    OVRAManager::instance()->OnShowZk();
}

}  // namespace Vostrel
