#pragma once

#include <deque>
#include <string>

#include "screens/framework/screen.h"

namespace Vostrel {
class BarracksButton;
class UISkinTierDetailPopup;
class SkinProgression;
class UIUnitUpgradePanel;
}  // namespace Vostrel

namespace TRAMELGameKit {

/// The home screen between levels.
class Screen_Upgrade : public Screen {
public:
    Screen_Upgrade() : Screen(WaitClock::Game) {}
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void Display() override;
    virtual std::string GetLevelText() const;

    /// Starts the next level, once for each display.
    void ClickPlay();
    void OnClickUpgrade();
    void OnIntroEnd() { IsWellDisplayed = true; }
    void OnOutroEnd();
    void UnlockUpgrade();
    void ShowDailyRewardPopup(double reward);

    void UpdateCoinText(double value);
    void UpdateGemText(double value);
    void UpdateTicketText(double value);
    void FillProgression();
    void CheckIsShowSign();

    /// New skins wait in a queue, and are shown and equipped one after the other.
    void NotifySkinProgressionUnlocked(Ref<SkinProgression> skin);
    void TryDisplaySkinPopup();
    void NotifySkinPopupClosed() { TryDisplaySkinPopup(); }

    void ShopButton_OnClick();
    void BarracksButton_OnClick();
    void BtnGemBonus_OnClick();
    void BtnTicketBonus_OnClick();
    void SettingsButton_OnClick();
    void BtnSign_OnClick();

    Ref<Object> CoinPanel() const;
    Ref<Object> GemPanel() const;
    Ref<Object> TicketPanel() const;
    Ref<StarterPackButton> StarterPackBtn() const { return _starterPackButton; }

    /// Raised when Play is pressed.
    static inline Event<> onUpgradeSceneClose;
    Event<> OnTapToStart;
    bool IsWellDisplayed = false;  // from the end of the intro until Play

    Ref<UIButton> continueButton;  // Play
    Ref<CanvasGroup> UiUpgradeTutorial;
    Ref<UIUnitUpgradePanel> _uiUpgradePanel;
    Ref<UIButton> shopButton;
    Ref<BarracksButton> barracksButton;
    Ref<Object> welcome;        // optional: what the first levels show in place of the upgrades
    Ref<Object> endlessButton;  // optional
    Ref<Object> noAdsButton;    // optional

protected:
    void Enabled() override;
    void Disabled() override;

private:
    Ref<Label> txt_Level;
    Ref<UISmoothInt> text_softCurrency, text_hardCurrency, text_tickets;  // each a child of its panel
    std::vector<Ref<Object>> filledSliderImgs;                            // a pip for each street of the town
    Ref<Object> popupSettings;
    Ref<DailyRewardUI> popupDailyReward;
    Ref<UIButton> settingsButton;
    Ref<StarterPackButton> _starterPackButton;
    Ref<UIButton> btnGemBonus, btnTicketBonus;
    Ref<UISkinTierDetailPopup> uILevelUp;
    Ref<UIButton> btnSign;
    Ref<Object> popupSign;

    std::deque<Ref<SkinProgression>> newSkinProgressions;
    bool hasAlreadyClicked = false;
    bool upgradeUnlocked = false;
};

}  // namespace TRAMELGameKit
