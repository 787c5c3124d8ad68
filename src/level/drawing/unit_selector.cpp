/*
 * Follows the unit shop's selection event and keeps the picked type together with its tier data,
 * while name and price are looked up from the type on each call.
 */
#include "level/drawing/unit_selector.h"

#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_helper.h"
#include "meta/skins/barracks_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/ui_unit_shop_reforged.h"

namespace Vostrel {

void UnitSelector::Started() {
    // Picks raised in the first 0.2 seconds do not reach this selector.
    After(0.2f, [this] { UIEventSub(); });
}

void UnitSelector::UIEventSub() {
    UIManager::Instance()->UnitShopUI()->UnitSelect.Add(this, &UnitSelector::SelectUnitType);
}

void UnitSelector::SelectUnitType(UnitType unitType) {
    selectedUnit = BarracksManager::Instance()->GetCurrentUnitTierData(unitType);
    selectedUnitType = unitType;
}

std::string UnitSelector::SelectedUnitName() const { return UnitHelper::TypeToName(selectedUnitType); }

// Before the first pick this is the price of `Barrier`, the default type.
int UnitSelector::SelectedUnitInGamePrice() const { return UnitDataBase::Instance()->GetInGamePrice(selectedUnitType); }

}  // namespace Vostrel
