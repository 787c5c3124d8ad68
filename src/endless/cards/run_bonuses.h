#pragma once

#include <vector>

#include "battle/bonuses/bonus.h"
#include "battle/data/unit_type.h"
#include "level/drawing/draw_controller.h"

namespace platform {
class GridLayout;
}

/// What the cards of a run give, and what remembers them until the next run starts.
namespace Vostrel {

enum class GlobalBonusType { EnergyGive, MassHeal };

/// A card for the run as a whole. Only `EnergyGive` has an effect.
class GlobalBonus : public Bonus {
public:
    void Describe(Fields& f) override;
    void ApplyBonus() override;
    void AutoComment();

    GlobalBonusType bonusType = GlobalBonusType::EnergyGive;
    int intValue = 0;
    int floatValue = 0;
    bool boolValue = false;
    std::string autoComment;  // a note for designers
};

/// The strip of the cards taken. Its icons shrink when it is full.
class BonusHistory : public Component {
public:
    void Describe(Fields& f) override;
    void AddBonusToHistory(Ref<Bonus> bonus);

private:
    void Started() override;
    void Clear();
    void MakeRoom();

    Ref<Object> layoutGroup;  // the parent of the icons
    Ref<GridLayout> grid;
    Vec2 fullCell;
};

namespace EndlessMode {

/// Draws on the endless street, and gives each new ally the cards taken for its kind.
class EndlessDrawController : public DrawController {
public:
    /// Ignores anything but a single drawable kind.
    void AddBonus(Ref<UnitBonus> bonus, UnitType type);
    Vec3 GetLevelRootPosition() const override;
    Vec3 GetLevelDestinationPosition() const override;

private:
    using Bonuses = std::vector<Ref<UnitBonus>>;  // in the order taken

    void Started() override;
    void PostSpawn(Ref<Unit> unit) override;
    /// Null for anything but a single drawable kind.
    Bonuses* BonusesOf(UnitType type);
    void ClearBonuses();

    Bonuses activeRangeBonus, activeMeleeBonus, activeBarrierBonus;
};

}  // namespace EndlessMode

}  // namespace Vostrel
