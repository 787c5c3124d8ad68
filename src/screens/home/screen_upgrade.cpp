/*
 * Runs the home screen: it shows the level, the currencies and the town's progress, opens the
 * shop, barracks and popups, and starts the next level. Enabled and Disabled attach and detach the
 * button handlers, while Display resets the state for a new visit. Play passes through ClickPlay,
 * which plays the outro, and the outro's end is handed to UIManager. Unlocked skins wait in a
 * queue that moves on when the screen is enabled or a skin popup closes.
 */
#include "screens/home/screen_upgrade.h"

#include <fmt/core.h>

#include "battle/data/unit_tier_data.h"
#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/timers/time_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/level_manager.h"
#include "meta/barracks/screen_barracks.h"
#include "meta/barracks/tier_popups.h"
#include "meta/daily/daily_reward.h"
#include "meta/plane/pop_up_reward.h"
#include "meta/shop/screen_shop.h"
#include "meta/skins/barracks_button.h"
#include "meta/skins/barracks_manager.h"
#include "meta/skins/skin_progression.h"
#include "meta/upgrades/ui_unit_upgrade_panel.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_smooth_int.h"
#include "screens/widgets/offer_buttons.h"

namespace TRAMELGameKit {
namespace {

constexpr int LEVELS_PER_TOWN = 10;
// The name under which the countdown routine is started, so that Display can stop the earlier one.
constexpr std::string_view DAY_COUNTDOWN = "ShowNextDayTime";

void SendStartStatistics(int level) {
    OVRAManager::instance()->OnTjCustom("self_Start", "level", std::to_string(level));
    OVRAManager::instance()->OnTjCustom("self_Start", "start", "1");
    OVRAManager::instance()->OnTjStartLevel(level);
}

}  // namespace

void Screen_Upgrade::Describe(Fields& f) {
    Screen::Describe(f);
    f("txt_Level", txt_Level);
    f("text_softCurrency", text_softCurrency);
    f("text_hardCurrency", text_hardCurrency);
    f("text_tickets", text_tickets);
    f("continueButton", continueButton);
    f("UiUpgradeTutorial", UiUpgradeTutorial).Optional();
    f("_uiUpgradePanel", _uiUpgradePanel);
    f("filledSliderImgs", filledSliderImgs);
    f("popupSettings", popupSettings);
    f("popupDailyReward", popupDailyReward).Optional();
    f("settingsButton", settingsButton);
    f("shopButton", shopButton);
    f("barracksButton", barracksButton);
    f("endlessButton", endlessButton).Optional();
    f("noAdsButton", noAdsButton).Optional();
    f("_starterPackButton", _starterPackButton);
    f("btnGemBonus", btnGemBonus);
    f("btnTicketBonus", btnTicketBonus);
    f("welcome", welcome).Optional();
    f("uILevelUp", uILevelUp);
    f("btnSign", btnSign);
    f("popupSign", popupSign);
}

void Screen_Upgrade::Expose(Methods& m) {
    m("ClickPlay", this, &Screen_Upgrade::ClickPlay);
    m("OnIntroEnd", this, &Screen_Upgrade::OnIntroEnd);
    m("BtnSign_OnClick", this, &Screen_Upgrade::BtnSign_OnClick);
}

void Screen_Upgrade::Enabled() {
    Screen::Enabled();
    // The banner and the OnShowZk call are held back while the reward popup is on display.
    if (const auto reward = UIManager::Instance()->popUpReward; !reward || !reward->IsDisplayed) {
        OVRAManager::instance()->ShowAdBanner();
        OVRAManager::instance()->OnShowZk();
    }
    OVRAManager::instance()->OnTjCustom("app_home_show");

    // Each handler added here has its match in the list in Disabled. A button missing there would
    // keep its handler and answer twice after the next enabling.
    continueButton->OnClick.Add(this, &Screen_Upgrade::ClickPlay);
    btnGemBonus->OnClick.Add(this, &Screen_Upgrade::BtnGemBonus_OnClick);
    btnTicketBonus->OnClick.Add(this, &Screen_Upgrade::BtnTicketBonus_OnClick);
    settingsButton->OnClick.Add(this, &Screen_Upgrade::SettingsButton_OnClick);
    shopButton->OnClick.Add(this, &Screen_Upgrade::ShopButton_OnClick);
    barracksButton->OnClick.Add(this, &Screen_Upgrade::BarracksButton_OnClick);

    // This comes after OnShowZk, so that a waiting skin can hide again what was just shown.
    TryDisplaySkinPopup();
    if (SaveManager::currentSave().gotStarterPack) _starterPackButton->Owner().SetActive(false);
}

void Screen_Upgrade::Disabled() {
    Screen::Disabled();
    // The manager is tested here, unlike in Enabled, since the screen can be disabled when there
    // is no instance.
    if (OVRAManager::instance()) OVRAManager::instance()->OnHideZk();
    // The barracks button has a type of its own and is converted, so that the list holds a single
    // type.
    for (const Ref<UIButton>& button :
         {continueButton, btnGemBonus, btnTicketBonus, settingsButton, shopButton, Ref<UIButton>(barracksButton)}) {
        button->OnClick.RemoveAll(this);
    }
}

void Screen_Upgrade::Display() {
    Screen::Display();
    ResetScreen();
    // Allows Play again. Without this reset ClickPlay would return at once on every visit after
    // the first.
    hasAlreadyClicked = false;
    _uiUpgradePanel->UpdateButtons(true);
    _uiUpgradePanel->Init();
    FillProgression();
    txt_Level->text = Screen_Upgrade::GetLevelText();
    // Stops the countdown of an earlier display first, so that two of them never run side by side
    // under this name.
    StopRoutines(DAY_COUNTDOWN);
    StartRoutine(TimeManager::ShowNextDayTime(), DAY_COUNTDOWN);
    // The sign button depends on the new-day flag, so it is brought up to date at each display.
    CheckIsShowSign();
}

std::string Screen_Upgrade::GetLevelText() const { return fmt::format("关卡 {}", SavedLevel()); }

// The order matters: the game is saved before the level flow is told, and the outro is started
// before listeners hear that the screen closes. The outro's callback leads to OnOutroEnd.
void Screen_Upgrade::ClickPlay() {
    if (hasAlreadyClicked) return;
    OVRAManager::instance()->OnHideZk();
    SaveManager::SaveGame();
    // Set before the calls below, so that a second press, or a call coming back from one of them,
    // does nothing.
    hasAlreadyClicked = true;
    LevelManager::Instance()->NotifyPlay();
    introOutroAnimator->PlayOutro([self = Ref<Screen_Upgrade>(this)] { self->OnOutroEnd(); });
    onUpgradeSceneClose();
    IsWellDisplayed = false;
    SendStartStatistics(SavedLevel());
}

// The upgrade buttons are switched off first, so that no upgrade can be bought through them during
// the outro.
void Screen_Upgrade::OnClickUpgrade() {
    _uiUpgradePanel->DisableButtons();
    ClickPlay();
}

void Screen_Upgrade::OnOutroEnd() { UIManager::Instance()->ScreenUpgrade_NotifyOutroEnd(); }

// Shows the Play button by its object, and remembers the unlocking in a flag.
void Screen_Upgrade::UnlockUpgrade() {
    continueButton->Owner().SetActive(true);
    upgradeUnlocked = true;
}

void Screen_Upgrade::ShowDailyRewardPopup(double reward) {
    OVRAManager::instance()->OnHideZk();
    popupDailyReward->OpenDailyRewardPopup(reward);
}

// The three currency setters only write the number; how it is drawn is up to the UISmoothInt
// behind each text.
void Screen_Upgrade::UpdateCoinText(double value) { text_softCurrency->Value = value; }

void Screen_Upgrade::UpdateGemText(double value) { text_hardCurrency->Value = value; }

void Screen_Upgrade::UpdateTicketText(double value) { text_tickets->Value = value; }

// The panels are found as the parents of the number texts, so moving a text in the scene hierarchy
// changes what these three return.
Ref<Object> Screen_Upgrade::CoinPanel() const { return text_softCurrency->Owner().Parent(); }

Ref<Object> Screen_Upgrade::GemPanel() const { return text_hardCurrency->Owner().Parent(); }

Ref<Object> Screen_Upgrade::TicketPanel() const { return text_tickets->Owner().Parent(); }

void Screen_Upgrade::FillProgression() {
    // Level 23 gives 23 % 10 = 3, so pips 0, 1 and 2 are lit. Level 20 gives 0, and all the pips
    // are dark.
    const int filled = SavedLevel() % LEVELS_PER_TOWN;
    for (int i = 0; i < std::ssize(filledSliderImgs); ++i) filledSliderImgs[i]->SetActive(i < filled);
}

// A claim in the sign popup clears the flag and then calls this, which hides the button until the
// flag is 1 again.
void Screen_Upgrade::CheckIsShowSign() { btnSign->Owner().SetActive(TimeManager::isNewDay() == 1); }

// Only queues the skin. Nothing is shown until TryDisplaySkinPopup runs, and skins come out in the
// order they came in.
void Screen_Upgrade::NotifySkinProgressionUnlocked(Ref<SkinProgression> skin) { newSkinProgressions.push_back(skin); }

// Handles one skin per call. NotifySkinPopupClosed calls it again, so three queued skins need
// three calls, and a fourth finds the queue empty and returns.
void Screen_Upgrade::TryDisplaySkinPopup() {
    if (newSkinProgressions.empty()) return;
    OVRAManager::instance()->OnHideZk();
    const Ref<SkinProgression> skin = newSkinProgressions.front();
    // The skin is taken out before its popup opens, so the next call goes on to the following one
    // and does not show it twice.
    newSkinProgressions.pop_front();
    // The skin is selected before its popup opens, and the popup gets the data of the first tier.
    BarracksManager::Instance()->SelectSkin(skin->unitType, skin->skinType);
    uILevelUp->Init(skin->unitTierDatas.at(0), true);
}

void Screen_Upgrade::ShopButton_OnClick() {
    UIManager::Instance()->DisplayScreen(UIManager::Instance()->Screens().shopScreen);
}

void Screen_Upgrade::BarracksButton_OnClick() {
    UIManager::Instance()->DisplayScreen(UIManager::Instance()->Screens().barracksScreen);
}

void Screen_Upgrade::BtnGemBonus_OnClick() { UIManager::Instance()->Screens().shopScreen->RedirectToShopGemPos(); }

void Screen_Upgrade::BtnTicketBonus_OnClick() {
    // The shop itself supplies the position of its tickets, so this screen needs no knowledge of
    // the shop's layout.
    const Ref<Screen_Shop> shop = UIManager::Instance()->Screens().shopScreen;
    shop->OpenShopAt(shop->TicketShopPos());
}

void Screen_Upgrade::SettingsButton_OnClick() {
    // Activating the object is all it takes to open the popup; its own Enabled does the rest.
    popupSettings->SetActive(true);
    OVRAManager::instance()->OnHideZk();
}

void Screen_Upgrade::BtnSign_OnClick() {
    popupSign->SetActive(true);
    OVRAManager::instance()->OnHideZk();
}

}  // namespace TRAMELGameKit
