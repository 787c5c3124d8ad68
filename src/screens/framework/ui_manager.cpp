/*
 * Switches full screens by hiding every registered one before displaying the next, which it picks
 * from the saved level as the level flow reports its steps. Wallet and energy values come in from
 * callers and are passed on to the screens that show them. Once a frame it also decides whether
 * game time must stand still under a cover, with one flag to keep holds and releases of the clock
 * paired. PopUpScreen popups are not in the screen register, so their state is looked up whenever
 * it is needed.
 */
#include "screens/framework/ui_manager.h"

#include "endless/run/endless_managers.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_players.h"
#include "kit/ui/ui_button.h"
#include "level/flow/level_manager.h"
#include "meta/barracks/screen_barracks.h"
#include "meta/offers/starter_pack_manager.h"
#include "meta/plane/pop_up_reward.h"
#include "meta/shop/popup_congratulations.h"
#include "meta/shop/screen_shop.h"
#include "meta/skins/barracks_button.h"
#include "meta/upgrades/ui_unit_upgrade_panel.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/time.h"
#include "screens/framework/cover.h"
#include "screens/framework/pop_up_screen.h"
#include "screens/framework/ui_smooth_int.h"
#include "screens/home/screen_upgrade.h"
#include "screens/hud/energy_slider.h"
#include "screens/hud/screen_hud.h"
#include "screens/hud/screen_popup_enemy.h"
#include "screens/hud/ui_unit_shop_reforged.h"
#include "screens/results/screen_level_completed.h"
#include "screens/results/screen_level_failed.h"
#include "screens/widgets/offer_buttons.h"
#include "screens/widgets/popup_info.h"

namespace Vostrel {
namespace {

constexpr float NOTICE_SECONDS = 2.5f;

int MinRealLevel() { return LevelManager::Instance()->MinRealLevel(); }

/// The parts of the home screen that the first levels do without.
void ShowMetaGame(const Screen_Upgrade& home, bool shown) {
    home._uiUpgradePanel->Owner().SetActive(shown);
    home.CoinPanel()->SetActive(shown);
    home.GemPanel()->SetActive(shown);
    home.shopButton->Owner().SetActive(shown);
    home.barracksButton->Owner().SetActive(shown);
    // The welcome object is the reverse of the rest, and shows only while the other parts are
    // hidden.
    if (home.welcome) home.welcome->SetActive(!shown);
    if (home.endlessButton) home.endlessButton->SetActive(shown);
    if (home.noAdsButton) home.noAdsButton->SetActive(shown && !SaveManager::currentSave().gotNoAds);
}

bool IsStarterPackOnOffer() {
    // The offer begins once the pack's popup has been displayed, and ends when the save has the
    // pack.
    return !SaveManager::currentSave().gotStarterPack &&
           StarterPackManager::Instance()->AlreadyDisplayedStarterPackPopup;
}

}  // namespace

void UIManager::Describe(Fields& f) {
    f("_screens", _screens);
    f("popupCongrats", popupCongrats);
    f("popupInfoNoGems", popupInfoNoGems);
    f("earlyWinNotice", earlyWinNotice).Optional();
    f("earlyLossNotice", earlyLossNotice).Optional();
    f("_uiCamera", _uiCamera);
    f("unitShopUI", unitShopUI);
    f("levelToIntroduceStoneThrowers", levelToIntroduceStoneThrowers);
    f("levelToIntroduceMolotovThrowers", levelToIntroduceMolotovThrowers);
    f("spanwPointFolder", spanwPointFolder);
    f("popUpReward", popUpReward).Optional();
    f("energySlider", energySlider);
    f("overlayToDisableWhenSreenAreOpened", overlayToDisableWhenSreenAreOpened);
}

void UIManager::Created() {
    Singleton::Created();
    SaveManager::currentSave().PropertyChanged.Add(this, &UIManager::CurrentSave_PropertyChanged);
}

void UIManager::Started() {
    LevelManager::Instance()->OnLevelStart.Add(this, &UIManager::LevelManager_OnLevelStart);
    DisplayHomeScreenOfLevel();
    // The save handler reacts only to the level, so the token counters get their first values
    // here.
    UpdateNukeTokens(SaveManager::currentSave().NukeTokens());
    UpdateSpecialTokens(SaveManager::currentSave().SpecialTokens());
}

void UIManager::Destroyed() {
    Singleton::Destroyed();
    SaveManager::currentSave().PropertyChanged.RemoveAll(this);
    // The flag is cleared as it is read, so a hold still in place is given back once. Without
    // this, game time would stay held after the manager is gone.
    if (std::exchange(holdsUnderCover, false)) Time::Release();
}

bool UIManager::HoldsGameUnderCover() const {
    const Ref<LevelManager> level = LevelManager::Instance();
    // With a cover and a pausing popup both up this is false, as the popup already holds the game.
    // If the popup closes and the cover stays, the next check turns true.
    return level && level->IsUnderway() && Cover::Shown() && !GameHolder();
}

// After every other step of the frame, so that a cover that came up in it holds the next frame.
void UIManager::AfterFrame() {
    const bool holds = HoldsGameUnderCover();
    // The clock is touched only on a change. Under a cover that stays for 100 frames, Hold runs
    // once at the start and Release once after the cover goes.
    if (holds == holdsUnderCover) return;
    holdsUnderCover = holds;
    holds ? Time::Hold() : Time::Release();
}

void UIManager::CurrentSave_PropertyChanged(GameData& record, std::string_view propertyName) {
    if (propertyName == "Level") _screens.hudScreen->SetLevel(record.Level());
}

void UIManager::DisplayScreen(Ref<Screen> screen) {
    // This also hides the chosen screen if it is registered, so its object goes off and on again
    // even when it was already showing.
    HideAllScreens();
    screen->Display();
}

void UIManager::HideAllScreens() {
    // The loop runs over a copy because Hide is virtual and deactivates objects. If one of those
    // steps added or removed a screen, iterators into the shared list would become invalid.
    const std::vector<Ref<Screen>> registered = Screen::list();
    for (const Ref<Screen>& screen : registered) screen->Hide();
}

void UIManager::DisplayUpgradeScreen() {
    OnUpgradeScreenDisplayed();
    DisplayScreen(_screens.upgradeScreen);
    ShowMetaGame(*_screens.upgradeScreen, true);
    _screens.upgradeScreen->StarterPackBtn()->Owner().SetActive(IsStarterPackOnOffer());
    // Comes last, when Display and ShowMetaGame have activated the panel's object.
    InitUpgradePanel();
}

void UIManager::DisplayUpgradeScreenWithoutUpgradePanel() {
    DisplayScreen(_screens.upgradeScreen);
    ShowMetaGame(*_screens.upgradeScreen, false);
    _screens.upgradeScreen->TicketPanel()->SetActive(false);
    _screens.upgradeScreen->StarterPackBtn()->Owner().SetActive(false);
}

void UIManager::DisplayHomeScreenOfLevel() {
    // If MinRealLevel is 4, saved levels up to 3 get the reduced home screen, and 4 and above the
    // full one.
    if (SavedLevel() < MinRealLevel()) {
        DisplayUpgradeScreenWithoutUpgradePanel();
    } else {
        DisplayUpgradeScreen();
    }
}

void UIManager::DisplayHomeScreenWithNotice(Ref<Object> notice) {
    DisplayUpgradeScreenWithoutUpgradePanel();
    if (!notice) return;
    notice->SetActive(true);
    // Waits in real time, so the notice goes away even while game time stands still.
    AfterReal(NOTICE_SECONDS, [notice] { notice->SetActive(false); });
}

void UIManager::DisplayHudAndStartLevel() {
    // The HUD goes up before the level manager is told to go on, so it is already displayed when
    // that call runs.
    DisplayScreen(_screens.hudScreen);
    LevelManager::Instance()->ScreenUpgrade_NotifyEnd();
}

void UIManager::ScreenUpgrade_NotifyOutroEnd() {
    const Ref<Screen_PopupEnemy> introduction = _screens.popupEnemyScreen;
    // On an introduction level the enemy popup comes between the home screen and the level, which
    // then starts from Sceen_PopupEnemy_NotifyOutroEnd. With the default fields these are saved
    // levels 11 and 15. If both fields held the same number, the stone throwers would be shown.
    if (introduction && SavedLevel() == levelToIntroduceStoneThrowers) {
        introduction->Display(introduction->StoneThrowerDatas());
    } else if (introduction && SavedLevel() == levelToIntroduceMolotovThrowers) {
        introduction->Display(introduction->MolotovThrowerDatas());
    } else {
        DisplayHudAndStartLevel();
    }
}

void UIManager::Sceen_PopupEnemy_NotifyOutroEnd() { DisplayHudAndStartLevel(); }

void UIManager::LevelManager_NotifyLevelSuccess() { DisplayScreen(_screens.levelCompletedScreen); }

void UIManager::LevelManager_NotifyEarlySuccess() { DisplayHomeScreenWithNotice(earlyWinNotice); }

void UIManager::LevelManager_NotifyLevelFailed() {
    // The failed screen begins one level earlier than the full home screen. If MinRealLevel is 4,
    // a loss at saved level 2 shows the notice, and one at 3 the failed screen.
    if (SavedLevel() < MinRealLevel() - 1) {
        DisplayHomeScreenWithNotice(earlyLossNotice);
    } else {
        DisplayScreen(_screens.levelFailedScreen);
    }
}

void UIManager::LevelManager_NotifyRetry() { DisplayHomeScreenOfLevel(); }

void UIManager::ScreenHUD_DisplayLevelCompleteScreen() {
    DisplayScreen(_screens.levelCompletedScreen);
    if (const auto sounds = SoundManager::Instance()) sounds->NotifyWinScreenDisplaying();
}

Ref<UIUnitUpgradePanel> UIManager::UnitUpgradeUI() const { return _screens.upgradeScreen->_uiUpgradePanel; }

Ref<UITutorial> UIManager::UiTutorialHUD() const { return _screens.hudScreen->tutorialUI; }

Ref<CanvasGroup> UIManager::UiUpgradeTuto() const { return _screens.upgradeScreen->UiUpgradeTutorial; }

void UIManager::InitUpgradePanel() { UnitUpgradeUI()->Init(); }

void UIManager::UnlockUpgrade() {
    SaveManager::currentSave().SetUpgradeUnlocked(true);
    SaveManager::SaveGame();
    _screens.upgradeScreen->UnlockUpgrade();
}

void UIManager::InitGameEnergy(int value) {
    energySlider->SetMaxEnergy(value, true);
    unitShopUI->UpdateUI();
}

void UIManager::UpdateEnergy(int value) {
    energySlider->SetSliderValue(value);
    unitShopUI->UpdateUI();
}

void UIManager::UpdateCoins(double value) {
    _screens.upgradeScreen->UpdateCoinText(value);
    _screens.shopScreen->UpdateCoinText(value);
    // Endless mode skips the upgrade buttons, while the three coin counters are updated in both
    // modes.
    if (!EndlessMode::EndlessGameManager::IsEndlessModeActive()) UnitUpgradeUI()->UpdateButtons(false);
    _screens.barracksScreen->UpdateCoinText(value);
}

void UIManager::UpdateGems(double value) {
    _screens.barracksScreen->UpdateGems(value);
    _screens.upgradeScreen->UpdateGemText(value);
    _screens.shopScreen->UpdateGems(value);
}

void UIManager::UpdateTickets(int count) {
    _screens.shopScreen->UpdateTickets(count);
    _screens.upgradeScreen->UpdateTicketText(count);
}

void UIManager::UpdateNukeTokens(int count) { _screens.hudScreen->UpdateNukeToken(count); }

void UIManager::UpdateSpecialTokens(int count) { _screens.hudScreen->UpdateSWATToken(count); }

void UIManager::HideOverlayElements(bool value) { overlayToDisableWhenSreenAreOpened->SetActive(value); }

void UIManager::NotifyDisplayPopup(bool value) { OnPopUpDisplayed(value); }

void UIManager::ShowPopUpReward(const RewardInfo& info) {
    popUpReward->DisplayReward(info);
    OnPopUpDisplayed(true);
}

bool UIManager::IsShopDisplayed() const {
    // Reads the object's state in the scene and not the screen's IsDisplayed flag. A missing shop
    // counts as not displayed.
    return _screens.shopScreen && _screens.shopScreen->Owner().IsActiveInScene();
}

void UIManager::ShowOverlayUnlessCovered() {
    // A popup that does not pause the game still keeps the overlay hidden, though GameHolder would
    // pass it over.
    if (!IsShopDisplayed() && !PopUpScreen::AnyDisplayed()) HideOverlayElements(true);
}

Ref<Object> UIManager::GameHolder() const {
    // The shop is asked first, so it is the holder returned when a pausing popup is up too.
    if (IsShopDisplayed()) return _screens.shopScreen->Owner();
    const Ref<PopUpScreen> popup = PopUpScreen::Pausing();
    return popup ? Ref<Object>(popup->Owner()) : nullptr;
}

void UIManager::DisplayCongratulationPopup(const ProductDetail& product, const ProductPackage* package) {
    popupCongrats->DisplayPopup(product, package);
    OnPopUpDisplayed(true);
    // Listens for the close of this showing. The handler takes itself off again, so the next
    // showing does not add a second one beside it.
    popupCongrats->OnClose.Add(this, &UIManager::PopupCongratulation_OnClose);
}

void UIManager::PopupCongratulation_OnClose() {
    OnPopUpDisplayed(false);
    popupCongrats->OnClose.Remove(this, &UIManager::PopupCongratulation_OnClose);
}

void UIManager::DisplayNoGemPopup(bool redirectToShop) {
    popupInfoNoGems->Show(PopupInfo::PopupInfoType::NotEnoughGems);
    if (redirectToShop) _screens.shopScreen->RedirectToShopGemPos();
}

}  // namespace Vostrel
