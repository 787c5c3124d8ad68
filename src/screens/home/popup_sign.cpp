/*
 * Grants one gem reward a day from a repeating list and marks the days already taken. Both buttons
 * end in TakeReward: the plain one at once with a factor of 1, the video one from the ad's
 * callback with 2. The new-day flag in TimeManager decides whether a claim counts, and the index
 * in the preferences tells which reward is next. A claim moves both on before it refreshes the
 * marks and the home screen's button.
 */
#include "screens/home/popup_sign.h"

#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/timers/time_manager.h"
#include "level/flow/game_manager.h"
#include "platform/fields.h"
#include "platform/storage.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "screens/widgets/product_detail.h"

namespace Vostrel {
namespace {

constexpr std::string_view SIGN_DAY_KEY = "SignDay";

}  // namespace

void PopupSign::Describe(Fields& f) {
    f("btnDouble", btnDouble);
    f("rvImg", rvImg);
    f("signList", signList);
    // TakeReward reads the entry at signDay(), which falls back to 0, so there must be at least
    // one.
    f("signRewardList", signRewardList).NotEmpty();
}

void PopupSign::Expose(Methods& m) {
    m("OnClickGet", this, &PopupSign::OnClickGet);
    m("OnClickGetRV", this, &PopupSign::OnClickGetRV);
}

void PopupSign::Enabled() {
    CheckSignGet();
    OVRAManager::instance()->CheckAdReady(VideoData::v_double_kovt, btnDouble, rvImg);
    OVRAManager::instance()->OnShowMSG(VideoData::load_msg);
}

void PopupSign::Disabled() {
    if (OVRAManager::instance()) OVRAManager::instance()->OnHideMSG(VideoData::load_msg);
}

int PopupSign::signDay() const {
    const int day = Preferences::GetInt(SIGN_DAY_KEY);
    return day >= 0 && day < std::ssize(signRewardList) ? day : 0;
}

void PopupSign::CheckSignGet() {
    const int taken = signDay();
    // With 2 as the stored index, marks 0 and 1 show. After the last reward the index is 0 again,
    // so every mark is cleared.
    for (int day = 0; day < std::ssize(signList); ++day) signList[day]->SetActive(day < taken);
}

void PopupSign::OnClickGet() {
    OVRAManager::instance()->OnShowAdPlaque(VideoData::p_sign_game, SavedLevel());
    TakeReward(1);
}

void PopupSign::OnClickGetRV() {
    // The popup may be gone when the callback runs, so the reference is tested before use.
    OVRAManager::instance()->OnShowAd(VideoData::v_double_kovt, [self = Ref<PopupSign>(this)] {
        if (self) self->TakeReward(2);
    });
}

void PopupSign::TakeReward(int multiplier) {
    // A second claim on the same day stops here, because the first one cleared the flag.
    if (TimeManager::isNewDay() != 1) return;
    TimeManager::SetIsNewDay(0);
    TimeManager::SetNextDayTime(TimeManager::EndOfToday());

    const int day = signDay();
    // With the default list, index 2 and a factor of 2 give 20 * 2 = 40 gems, and 3 is stored.
    // Index 4 gives 40 or 80 and stores 0.
    const int gems = signRewardList[day] * multiplier;
    Preferences::SetInt(SIGN_DAY_KEY, day + 1 < std::ssize(signRewardList) ? day + 1 : 0);  // before the gems
    GameManager::Instance()->AddGems(gems);

    UIManager::Instance()->DisplayCongratulationPopup({ProductDetail::ShopItemType::GEM, 0, gems});
    CheckSignGet();
    // This reads the new-day flag, so it has to follow the reset above for the button to
    // disappear.
    UIManager::Instance()->Screens().upgradeScreen->CheckIsShowSign();
    Owner().SetActive(false);
}

}  // namespace Vostrel
