#pragma once

#include <string>

#include "battle/data/unit_type.h"
#include "kit/namespaces.h"

namespace Vostrel {

class UnitTierData;

/// Remembers which unit is picked on the unit bar.
class UnitSelector : public Component {
public:
    void SelectUnitType(UnitType unitType);
    std::string SelectedUnitName() const;
    int SelectedUnitInGamePrice() const;

    Ref<UnitTierData> selectedUnit;  // empty until a type is picked
    UnitType selectedUnitType = UnitType::Barrier;

private:
    void Started() override;
    void UIEventSub();
};

}  // namespace Vostrel
