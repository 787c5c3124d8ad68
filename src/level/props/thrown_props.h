#pragma once

#include <vector>

#include "kit/namespaces.h"
#include "platform/physics.h"

namespace platform {
class Template;
}

namespace Vostrel {

/// What a crate and a die share: it spins while it is held, is thrown, comes to rest, and is lost off the edge.
class ThrownProp : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void MarkAsThrow() { HasBeenThrow = true; }
    /// Calls `ValidateStatic` once the prop has been nearly still for half a second.
    void CheckIfDiceIsStatic();
    void ValidateStatic();
    void DestroyDice();

    Ref<RigidBody> Body;
    bool HasBeenThrow = false;
    bool IsStatic = false;
    std::vector<Ref<Object>> DiceFaces;

protected:
    static constexpr float readDotTreshold = 0.85f;
    static constexpr float staticTreshold = 0.2f;

    /// Both are changes of velocity.
    void Throw(Vec3 force, Vec3 torque);
    /// `spin` is degrees a second about the prop's own axes.
    void SpinOrFall(Vec3 spin);
    virtual void CameToRest() = 0;

    Vec3 upDirection = UP;

private:
    Ref<Template> disapearParticles;
    bool autoDestroy = true;
    bool willStatic = false;
    bool isGone = false;
};

/// Breaks open where it first touches the terrain.
class Crate : public ThrownProp {
public:
    void Describe(Fields& f) override;
    void ThrowCrate(Vec3 force, Vec3 torque) { Throw(force, torque); }

    BindableEvent<> onStopMoving;

private:
    void Frame() override { SpinOrFall(RIGHT * 100.0f); }
    void CollisionEntered(const Collision& collision) override;
    void CameToRest() override { onStopMoving(); }
};

/// Flattens the enemies that it rolls over, and reads its upper face when it stops.
class Dice : public ThrownProp {
public:
    void Describe(Fields& f) override;
    void ThrowDice(Vec3 force, Vec3 torque) { Throw(force, torque); }
    /// Takes the faces, each looking outward, from the first six children of `FacesContainer`.
    void CreateDice();
    /// From 1 to 6; -1 while it rolls, and when it lies askew.
    int ReadDice() const;

    BindableEvent<int> onDiceSuccess;

private:
    void Started() override { CreateDice(); }
    void Frame() override;
    void CollisionEntered(const Collision& collision) override;
    void CameToRest() override { onDiceSuccess(ReadDice()); }

    Ref<Object> FacesContainer;
};

}  // namespace Vostrel
