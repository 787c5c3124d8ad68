#pragma once

#include <string>

#include "kit/namespaces.h"
#include "platform/asset.h"

namespace platform {
class Sprite;
}

namespace Vostrel {

class Unit;
class UnitTierData;

/// Something that a skin, a tier or a card grants. It is shared, and keeps nothing about any one unit.
class Bonus : public Asset {
public:
    void Describe(Fields& f) override;
    /// For a bonus that acts on the game as a whole.
    virtual void ApplyBonus() {}

    Ref<Sprite> sprite;
    std::string title;
    std::string description;
};

/// `Unit`: at every spawn, until the despawn. `UnitTierData`: once, when the skin is initialised.
enum class BonusApplicationScript { Unit, UnitTierData };

class IUnitBonus {
public:
    virtual ~IUnitBonus() = default;
    virtual void ApplyBonus(Ref<Unit> unit) = 0;
    virtual void RemoveBonus(Ref<Unit> unit) = 0;
};

class IUnitTierDataBonus {
public:
    virtual ~IUnitTierDataBonus() = default;
    virtual void ApplyBonus(Ref<UnitTierData> data) = 0;
    virtual void RemoveBonus(Ref<UnitTierData> data) = 0;
};

class UnitBonus : public Bonus, public IUnitBonus, public IUnitTierDataBonus {
public:
    void Describe(Fields& f) override;

    /// Rich text for the menus; `level` is the tier's index.
    virtual std::string GetUIDescription(int /*level*/) const { return description; }

    using Bonus::ApplyBonus;
    void ApplyBonus(Ref<Unit>) override {}
    void RemoveBonus(Ref<Unit>) override {}
    void ApplyBonus(Ref<UnitTierData>) override {}
    void RemoveBonus(Ref<UnitTierData>) override {}

    BonusApplicationScript applicationScript = BonusApplicationScript::Unit;
};

/// The colour of the numbers in bonus texts.
inline constexpr std::string_view BONUS_TEXT_COLOR = "99FFB2";

}  // namespace Vostrel
