/*
 * Declares a panel for browsing units, made of tabs and cards. The panel creates both from
 * templates and calls their Init, and the tabs report clicks back to it through the action they
 * were given. The cards on show belong to the current tab and are replaced when a tab is chosen.
 */
#pragma once

#include <vector>

#include "kit/namespaces.h"
#include "screens/declarations.h"

namespace Vostrel {

class ScaleTweener;
class UnitProgressionData;
class UnitTierData;

class UIUnitsPanelTab : public Component {
public:
    void Describe(Fields& f) override;
    void Init(Ref<UnitProgressionData> data, Action onClick);
    void Select(bool selected);

    // Set by Init and read by the panel, which takes the tiers for the cards from it.
    Ref<UnitProgressionData> UnitsData;

private:
    Ref<Object> tabOn, tabOff;
    Ref<Label> text;
    Color tabOnTextColor, tabOffTextColor;
};

/// The card of one tier, always in its locked look.
class UIUnitsPanelSlot : public Component {
public:
    void Describe(Fields& f) override;
    void Init(Ref<UnitTierData> tier);
    void PlayPopInAnimation();

private:
    Ref<Image> unitImage;
    Ref<Label> unitName, healthStat, attackStat;
    Ref<Object> statsGrid, lockImage, lockedUnitMask;
    Ref<ScaleTweener> popInAnimation;
};

/// The units and their tiers, to browse. It closes when a level starts or ends.
class UIUnitsPanel : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void Show();
    void Hide();
    void InitTabs();
    void OnTabClicked(Ref<UIUnitsPanelTab> tab);

    std::vector<Ref<UIUnitsPanelTab>> tabs;
    // In the order of the tiers, which is also the order of the pop-in.
    std::vector<Ref<UIUnitsPanelSlot>> slots;

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    Routine SlotsAnimation();

    Ref<Object> panelButton;  // opens it
    std::vector<Ref<UnitProgressionData>> units;
    Ref<Object> tabsGrid, unitsGrid;
    Ref<Template> panelTab, unitSlot;
    // Null until the first tab is chosen.
    Ref<UIUnitsPanelTab> currentTab;
};

}  // namespace Vostrel
