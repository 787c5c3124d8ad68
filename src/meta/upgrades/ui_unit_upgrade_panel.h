#pragma once

#include <vector>

#include "battle/data/unit_type.h"
#include "meta/declarations.h"

namespace Vostrel {

class UIUpgradeButton;

/// The home screen's upgrade cards, one for each kind of unit.
class UIUnitUpgradePanel : public Component {
public:
    void Describe(Fields& f) override;

    /// Fills the cards and the wallet's counters; the first call also takes the cards on.
    void Init();
    void UpdateInfos(UnitType unitType);
    /// Shows on each card whether its price is covered.
    void UpdateButtons(bool delayAdButton);
    /// The cards stop listening to their buttons, for good.
    void DisableButtons();

    /// Raises the unit and its equipped skin by a level: for a video when `rv`, else for coins, if they suffice.
    void LevelUp(Ref<UIUpgradeButton> button, UnitType unitType, bool rv);
    void LevelUp(UnitType unitType);
    /// Opens the tier-up popup for the equipped skin.
    void TierUp(UnitType unitType, int tier);

    std::vector<Ref<UIUpgradeButton>> upgradeButtons;

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    Ref<UIUpgradeButton> CardOf(UnitType unitType) const;
    void LightInit();
    void OnLevelEnd();

    Ref<UISkinTierDetailPopup> uILevelUpNoBarracks, uILevelUp_Barracks;
    bool isInit = false;
};

class UnitUpgradeCard : public Component {};

/// Brings the wallet's counters up to date when it starts.
class UnitUpgradeUI : public Component {
public:
    void Describe(Fields& f) override;
    void UpdateUI() {}

    std::vector<Ref<UnitUpgradeCard>> cards;
    Ref<UISkinTierDetailPopup> uILevelUp;

private:
    void Started() override;
};

}  // namespace Vostrel
