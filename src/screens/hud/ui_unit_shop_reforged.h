#pragma once

#include <map>
#include <vector>

#include "battle/data/unit_type.h"
#include "meta/skins/skin_type.h"
#include "platform/ui_controls.h"
#include "screens/declarations.h"

namespace Vostrel {

/// One card of the unit bar.
class UnitShopToggle : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Toggle> toggle;
    Ref<Image> unitIcon;
    Ref<Label> costText;
    int cost = 0;
    bool show = false;
};

struct ToggleData {
    void Describe(Fields& f);

    UnitType unitType = UnitType::None;
    Ref<UnitShopToggle> unitShopToggle;
};

/// The HUD's unit bar: chooses the type of unit to draw, and greys out those that the energy does not cover.
class UIUnitShopReforged : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// Refreshes every card and, from level 2 on, selects the barrier.
    void Init();
    void SetUnitData(UnitType type);
    /// Raises `UnitSelect` even when the type was already selected.
    void SelectUnit(UnitType type);
    void UpdateUI();
    void Ready() { OnReady(); }
    void Hide();
    void UnHide();

    Event<UnitType> UnitSelect;
    Event<> OnReady;
    Event<> OnInit;

    std::vector<ToggleData> toggles;

private:
    void Loaded() override;
    void Started() override;
    void SelectUnit(bool selected, const ToggleData& data);
    /// The card's look and whether it can be clicked, from its price and the selection alone: a card that the energy
    /// does not cover is greyed, the selected one shows the selected look, and neither can be clicked.
    void ShowCard(UnitType type, UnitShopToggle& card);
    void OnSkinSelection(UnitType type, SkinType) { SetUnitData(type); }
    void OnSkinTierChange(UnitType type, SkinType, int) { SetUnitData(type); }

    Ref<Button> readyButton;
    bool autoStart = false;
    SpriteSet selectedSpriteState, disabledSpriteState;

    Ref<Toggle> currentlySelected;
    std::map<UnitType, ToggleData> toogleNameTable;
};

}  // namespace Vostrel
