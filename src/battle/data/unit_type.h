#pragma once

namespace Vostrel {

/// One kind of unit, or a set of kinds.
enum class UnitType { None = 0, Range = 1, Melee = 2, Barrier = 4, All = -1 };
enum class UnitOwner { Ally, Enemy };
enum class AttackMode { Primary, Secondary };

constexpr UnitType operator|(UnitType a, UnitType b) {
    return static_cast<UnitType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr UnitType operator&(UnitType a, UnitType b) {
    return static_cast<UnitType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool SharesKind(UnitType a, UnitType b) { return (a & b) != UnitType::None; }

}  // namespace Vostrel
