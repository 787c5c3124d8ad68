#pragma once

#include "kit/namespaces.h"

namespace platform {
class Animator;
}

namespace TRAMELGameKit {

class CharacterBody;
class CharacterDeath;

class IAbility {
public:
    virtual void StartAbility() = 0;
    virtual void UpdateAbility() = 0;
    virtual void StopAbility() = 0;

protected:
    ~IAbility() = default;
};

/// A part of a character: it belongs to the nearest `T` on its object or above.
template <class T>
class CharacterComponent : public Component {
public:
    Ref<T> GetOwner() const { return _owner; }

protected:
    void Created() override { _owner = Owner().template GetInParents<T>(); }

private:
    Ref<T> _owner;
};

/// Someone with life to lose, a body, and a brain that holds abilities: one movement and one skill run at a time.
class CharacterBase : public Component {
public:
    static inline Event<Ref<CharacterBase>> OnDeath;

    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    virtual void Hit(float damages);
    virtual void Die();
    void StartDancing();
    void NotifyMovementAbilityStart(Ref<IAbility> ability);
    void NotifySkillAbilityStart(Ref<IAbility> ability);

    Ref<CharacterBody> Body;
    Ref<Object> Brain;
    Ref<Animator> AnimController;
    float Life = 0;
    bool IsDead = false;
    Event<> OnDeathInstance;
    Event<> OnHit;

protected:
    void Created() override;
    void Started() override;
    void Frame() override;

private:
    int danceCount = 3;
    Ref<IAbility> currentMovementAbility;
    Ref<IAbility> currentSkillAbility;
    Ref<CharacterDeath> deathAbility;
};

}  // namespace TRAMELGameKit

namespace Vostrel {
class Character : public CharacterBase {};
}  // namespace Vostrel
