#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/data/unit_type.h"

namespace Vostrel::UnitHelper {

/// The drawable kinds, in the order in which the registry lists them.
inline constexpr std::array UnitTypes{UnitType::Melee, UnitType::Range, UnitType::Barrier};
inline constexpr std::array UnitTypesWithNone{UnitType::Melee, UnitType::Range, UnitType::Barrier, UnitType::None};

/// `None` for anything but the exact name of a drawable unit.
UnitType NameToType(std::string_view name);
/// "None" for anything but a single drawable kind.
std::string TypeToName(UnitType type);

}  // namespace Vostrel::UnitHelper
