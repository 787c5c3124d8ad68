#pragma once

#include <string>

#include "kit/namespaces.h"
#include "platform/asset.h"

namespace Vostrel {

class Unit;

/// One kind of status effect, or a set of kinds.
enum class UnitEffectType { None = 0, Thrown = 1, Stuned = 2, Slowed = 4, All = -1 };

/// A status that a projectile puts on what it hits, for `duration` seconds of game time.
class UnitEffect : public Asset {
public:
    void Describe(Fields& f) override;

    virtual std::string GetUIDescription() const = 0;
    virtual void Apply(Unit&) const {}
    virtual void Clear(Unit&) const {}

    const UnitEffectType effectType;
    float duration = 0;

protected:
    explicit UnitEffect(UnitEffectType effectType) : effectType(effectType) {}
};

/// Hands the body over to physics.
class UnitEffectThrown : public UnitEffect {
public:
    UnitEffectThrown() : UnitEffect(UnitEffectType::Thrown) {}

    std::string GetUIDescription() const override;
    void Apply(Unit& unit) const override;
    void Clear(Unit& unit) const override;
};

/// Freezes the animation. It is the unit's state machine that stops it fighting.
class UnitEffectStuned : public UnitEffect {
public:
    UnitEffectStuned() : UnitEffect(UnitEffectType::Stuned) {}

    std::string GetUIDescription() const override;
    void Apply(Unit& unit) const override;
    void Clear(Unit& unit) const override;
};

class UnitEffectSlowed : public UnitEffect {
public:
    UnitEffectSlowed() : UnitEffect(UnitEffectType::Slowed) {}
    void Describe(Fields& f) override;

    std::string GetUIDescription() const override;
    void Apply(Unit& unit) const override;
    void Clear(Unit& unit) const override;

    float speedFactor = 0.2f;  // the part of the base speed that is lost
};

/// An effect that a unit is under.
struct UnitEffectData {
    float applyTime = 0;  // game time, moved on by every further hit of its kind
    Ref<UnitEffect> effect;
};

}  // namespace Vostrel
