#pragma once

#include "kit/core/singleton.h"
#include "kit/timers/waits.h"
#include "screens/framework/game_screens.h"

namespace TRAMELGameKit {
struct GameData;
}

namespace Vostrel {

class PopupCongratulations;
class UIUnitUpgradePanel;
struct ProductDetail;
struct ProductPackage;
struct RewardInfo;

/// Switches screens, routes the level flow between them, shows the wallet on their counters and opens the popups that
/// they share.
class UIManager : public Singleton<UIManager>, public Waits<UIManager> {
public:
    UIManager() : Waits(WaitClock::Game) {}
    void Describe(Fields& f) override;

    /// Hides every screen, then shows this one. Popups stay as they are.
    void DisplayScreen(Ref<Screen> screen);
    void HideAllScreens();
    /// The full home screen.
    void DisplayUpgradeScreen();
    /// The home screen of the first levels, without upgrades, counters, shop or barracks.
    void DisplayUpgradeScreenWithoutUpgradePanel();

    void ScreenUpgrade_NotifyOutroEnd();
    void Sceen_PopupEnemy_NotifyOutroEnd();
    void LevelManager_NotifyLevelSuccess();
    /// A win in the first levels, which have no result screen.
    void LevelManager_NotifyEarlySuccess();
    void LevelManager_NotifyLevelFailed();
    void LevelManager_NotifyRetry();
    void ScreenHUD_DisplayLevelCompleteScreen();

    void InitUpgradePanel();
    void UnlockUpgrade();

    /// Makes `value` the energy bar's maximum, and fills the bar.
    void InitGameEnergy(int value);
    void UpdateEnergy(int value);
    void UpdateCoins(double value);
    void UpdateGems(double value);
    void UpdateTickets(int count);
    void UpdateNukeTokens(int count);
    void UpdateSpecialTokens(int count);

    /// True shows the overlay.
    void HideOverlayElements(bool value);
    /// Shows the overlay again, unless a popup or the shop is still over it.
    void ShowOverlayUnlessCovered();
    void NotifyDisplayPopup(bool value);
    /// A pausing popup or the shop, which holds the game still and gives the clock back when it goes; none when there
    /// is none.
    Ref<Object> GameHolder() const;
    /// Whether game time stands still for a cover over a level under way (`Cover`), which neither a pausing popup nor
    /// the shop holds already. The hold is decided once a frame, from what is on the screen.
    bool HoldsGameUnderCover() const;
    /// False in a scene without the interface.
    static bool IsGameHeld() {
        const Ref<UIManager> ui = Instance();
        return ui && ui->GameHolder();
    }
    void ShowPopUpReward(const RewardInfo& info);
    /// `package` is null for a single item.
    void DisplayCongratulationPopup(const ProductDetail& product, const ProductPackage* package = nullptr);
    void DisplayNoGemPopup(bool redirectToShop);
    using Waits::WaitToExecute;

    const GameScreens& Screens() const { return _screens; }
    Ref<Camera> UICamera() const { return _uiCamera; }
    Ref<UIUnitShopReforged> UnitShopUI() const { return unitShopUI; }
    Ref<UIUnitUpgradePanel> UnitUpgradeUI() const;
    Ref<CanvasGroup> UiUpgradeTuto() const;
    Ref<UITutorial> UiTutorialHUD() const;

    /// Raised before the full home screen is shown.
    static inline Event<> OnUpgradeScreenDisplayed;
    /// A shared popup opens (true) or closes (false).
    Event<bool> OnPopUpDisplayed;

    Ref<EnergySlider> energySlider;
    Ref<PopUpReward> popUpReward;  // in a scene that has the bonus plane
    Ref<Object> spanwPointFolder;  // the parent of the spawn-sign arrows
    Ref<Object> overlayToDisableWhenSreenAreOpened;
    int LevelCurrencyWon = 0;

protected:
    void Created() override;
    void Started() override;
    void Destroyed() override;
    void AfterFrame() override;

    virtual void LevelManager_OnLevelStart() {}

private:
    bool IsShopDisplayed() const;
    void DisplayHomeScreenOfLevel();
    void DisplayHomeScreenWithNotice(Ref<Object> notice);
    void DisplayHudAndStartLevel();
    void CurrentSave_PropertyChanged(GameData& record, std::string_view propertyName);
    void PopupCongratulation_OnClose();

    GameScreens _screens;
    Ref<PopupCongratulations> popupCongrats;
    Ref<PopupInfo> popupInfoNoGems;
    Ref<Object> earlyWinNotice;   // optional
    Ref<Object> earlyLossNotice;  // optional
    Ref<Camera> _uiCamera;
    Ref<UIUnitShopReforged> unitShopUI;
    int levelToIntroduceStoneThrowers = 11;
    int levelToIntroduceMolotovThrowers = 15;
    bool holdsUnderCover = false;
};

}  // namespace Vostrel
