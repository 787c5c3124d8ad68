/*
 * Fills a panel with one tab for each unit and, under the chosen tab, one card for each tier of
 * that unit. Show builds the tabs if Started has not done so yet and opens the first one. Each
 * tab's click handler leads to OnTabClicked, which throws away the old cards, makes new ones and
 * starts a routine that pops them in one after another. The routine walks the slots vector, so it
 * must be stopped before that vector changes.
 */
#include "meta/overview/units_panel.h"

#include "battle/data/unit_tables.h"
#include "battle/units/unit.h"
#include "kit/tweeners/tweeners.h"
#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/template.h"
#include "platform/ui_controls.h"

namespace Vostrel {

namespace {

constexpr float BETWEEN_CARDS = 0.05f;

void DestroyChildren(const Object& grid) {
    for (const Ref<Object>& child : grid.Children()) DestroyNow(child);
}

// Needs a live LevelManager, since its instance is dereferenced without a test. Disabled therefore
// looks for the instance before calling this.
std::array<Event<>*, 3> ClosingEvents() {
    LevelManager& level = *LevelManager::Instance();
    return {&level.OnLevelStart, &level.OnLevelComplete, &level.OnLevelFailed};
}

}  // namespace

void UIUnitsPanelTab::Describe(Fields& f) {
    f("tabOn", tabOn);
    f("tabOff", tabOff);
    f("text", text);
    f("tabOnTextColor", tabOnTextColor);
    f("tabOffTextColor", tabOffTextColor);
}

void UIUnitsPanelTab::Init(Ref<UnitProgressionData> data, Action onClick) {
    UnitsData = data;
    text->text = data->UIName;
    Owner().GetInChildren<Button>()->onClick.Add(this, std::move(onClick));
    // New tabs start in the off look, and OnTabClicked turns one of them on.
    Select(false);
}

void UIUnitsPanelTab::Select(bool selected) {
    tabOn->SetActive(selected);
    tabOff->SetActive(!selected);
    text->color = selected ? tabOnTextColor : tabOffTextColor;
}

void UIUnitsPanelSlot::Describe(Fields& f) {
    f("unitImage", unitImage);
    f("unitName", unitName);
    f("statsGrid", statsGrid);
    f("healthStat", healthStat);
    f("attackStat", attackStat);
    f("lockImage", lockImage);
    f("lockedUnitMask", lockedUnitMask);
}

void UIUnitsPanelSlot::Init(Ref<UnitTierData> tier) {
    popInAnimation = Owner().GetInChildren<ScaleTweener>();
    popInAnimation->ResetTween(true);
    unitImage->sprite = tier->icon;
    unitName->text = tier->tierName;
    // The figures are read from the prefab's prototype, so no unit has to be spawned to show them.
    const Ref<Unit> unit = tier->prefab()->Prototype().Get<Unit>();
    healthStat->text = NumberText(unit->healthPoint);
    attackStat->text = NumberText(unit->attackDamage);
    lockImage->SetActive(true);
    lockedUnitMask->SetActive(true);
    statsGrid->SetActive(false);
}

void UIUnitsPanelSlot::PlayPopInAnimation() { popInAnimation->Play(); }

void UIUnitsPanel::Describe(Fields& f) {
    f("panelButton", panelButton);
    f("units", units).NotEmpty();
    f("tabsGrid", tabsGrid);
    f("unitsGrid", unitsGrid);
    f("panelTab", panelTab);
    f("unitSlot", unitSlot);
}

void UIUnitsPanel::Expose(Methods& m) {
    m("Show", this, &UIUnitsPanel::Show);
    m("Hide", this, &UIUnitsPanel::Hide);
}

void UIUnitsPanel::Enabled() {
    for (Event<>* event : ClosingEvents()) event->Add(this, &UIUnitsPanel::Hide);
}

void UIUnitsPanel::Disabled() {
    if (!LevelManager::Instance()) return;
    for (Event<>* event : ClosingEvents()) event->RemoveAll(this);
}

void UIUnitsPanel::Started() {
    // Show may have built the tabs already, and building again would destroy the tab that is
    // selected.
    if (tabs.empty()) InitTabs();
}

void UIUnitsPanel::Show() {
    Owner().SetActive(true);
    panelButton->SetActive(false);
    if (tabs.empty()) InitTabs();
    // Each opening returns to the first tab. The units list is declared NotEmpty, so front has a
    // tab to give.
    OnTabClicked(tabs.front());
}

void UIUnitsPanel::Hide() {
    Owner().SetActive(false);
    panelButton->SetActive(true);
}

void UIUnitsPanel::InitTabs() {
    DestroyChildren(*tabsGrid);
    tabs.clear();
    for (const Ref<UnitProgressionData>& unit : units) {
        // A copy of the Ref, not a reference into the vector, because later additions can move the
        // vector's elements while the click handler keeps using this tab.
        const Ref<UIUnitsPanelTab> tab = tabs.emplace_back(Instantiate(panelTab, tabsGrid)->Get<UIUnitsPanelTab>());
        tab->Init(unit, [self = Ref<UIUnitsPanel>(this), tab] { self->OnTabClicked(tab); });
    }
}

void UIUnitsPanel::OnTabClicked(Ref<UIUnitsPanelTab> tab) {
    DestroyChildren(*unitsGrid);
    // A running SlotsAnimation holds iterators into slots, which the clear below would leave
    // dangling.
    StopAllRoutines();
    // Null at the first opening. A click on the current tab turns it off and on again and rebuilds
    // its cards.
    if (currentTab) currentTab->Select(false);
    (currentTab = tab)->Select(true);
    slots.clear();
    for (const Ref<UnitTierData>& tier : tab->UnitsData->unitTiers) {
        slots.emplace_back(Instantiate(unitSlot, unitsGrid)->Get<UIUnitsPanelSlot>())->Init(tier);
    }
    StartRoutine(SlotsAnimation());
}

Routine UIUnitsPanel::SlotsAnimation() {
    for (const Ref<UIUnitsPanelSlot>& slot : slots) {
        slot->PlayPopInAnimation();
        // With 0.05 seconds between cards, the sixth starts a quarter of a second after the first.
        co_await Seconds(BETWEEN_CARDS);
    }
}

}  // namespace Vostrel
