#pragma once

#include <map>

#include "kit/ui/ui_button.h"
#include "meta/upgrades/ui_upgrade_button.h"
#include "screens/home/screen_upgrade.h"

namespace Vostrel {

class Bonus;
class BonusHistory;
class GlobalBonus;
class UnitBonus;

/// The home screen, with the wave as its level text.
class SCR_EndlessUpgrade : public Screen_Upgrade {
public:
    std::string GetLevelText() const override;
};

namespace EndlessMode {

class EndlessDrawController;

/// One card.
class BonusFrameButton : public UIButton {
public:
    void Describe(Fields& f) override;

    void InitBonusFrames(Ref<Sprite> sprite, const std::string& title, const std::string& text, UnitType type);
    void SetTargeTypeText(UnitType type);
    void SetTargetBonusSprite(Ref<Sprite> sprite);
    void SetTargetBonusTitle(const std::string& title);
    void SetTargetBonusText(const std::string& text);

private:
    Ref<Image> bonusImage;
    Ref<Label> bonusTitle, bonusText, targetType;
    std::map<UnitType, Ref<Object>> faces;  // the colours and portrait of each kind; one is shown
};

/// Between two waves: deals cards, of which the player takes one.
class SCR_EndlessMidWave : public Screen_Upgrade {
public:
    struct EndlessBonus {
        Ref<Bonus> bonus;
        UnitType unitType = UnitType::None;  // none for a card of the whole run
    };

    void Describe(Fields& f) override;

    void CreateBonusFrames();
    /// A random card of that kind's list.
    Ref<Bonus> GetBonusFromType(UnitType type) const;
    /// Takes a card, and starts the next wave.
    void OnClickUpgrade(int index);

    std::vector<Ref<BonusFrameButton>> upgradeButton;
    std::vector<EndlessBonus> choosenBonus;  // the deal; empty once a card is taken

private:
    void Created() override;
    void Enabled() override;

    std::vector<Ref<UnitBonus>> bonusListMelee, bonusListRange, bonusListBarrier;
    std::vector<Ref<GlobalBonus>> bonusListGlobal;
    Ref<BonusHistory> history;
    Ref<EndlessDrawController> drawer;
};

/// An upgrade card between waves: a level-up, paid in coins, takes the place of a bonus card.
class EndlessUpragreUIButton : public UIUpgradeButton {
public:
    void Describe(Fields& f) override;
    void SetOwner(Ref<UIUnitUpgradePanel> panel) override;
    void UpdateButton(bool delayAdButton) override;
    std::string GetPriceText() const override { return "UPGRADE!"; }

private:
    double Price() const;
    bool IsAffordable() const;
    void UpgradeAndPlay();
    /// The wave waits for the player to close the popup of a new tier.
    Routine PlayAfterTierUp();

    Ref<Label> costText;
    Color tooDearColor;  // of the cost
    Ref<Object> tierUpPopup;
};

}  // namespace EndlessMode

}  // namespace Vostrel
