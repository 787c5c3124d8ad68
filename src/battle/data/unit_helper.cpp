/*
 * Maps the drawable kinds to fixed names and back; NameToType searches through TypeToName, so the
 * names stand in one place and the two directions cannot disagree.
 */
#include "battle/data/unit_helper.h"

namespace Vostrel::UnitHelper {

UnitType NameToType(std::string_view name) {
    for (const UnitType type : UnitTypes) {
        if (name == TypeToName(type)) return type;
    }
    return UnitType::None;
}

std::string TypeToName(UnitType type) {
    if (type == UnitType::Melee) return "UnitRiotPolice";
    if (type == UnitType::Barrier) return "UnitBarrier";
    if (type == UnitType::Range) return "UnitFireTruck";
    return "None";
}

}  // namespace Vostrel::UnitHelper
