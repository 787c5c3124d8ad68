#pragma once

#include "kit/character/character_base.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace TRAMELGameKit {

/// A character's looks. The bodies on it and below it are its ragdoll, which starts switched off.
class CharacterModel : public CharacterComponent<CharacterBase> {
public:
    void Describe(Fields& f) override;

    Ref<Animator> GetAnimator() const { return _animator; }
    Ref<Collider> GetCollider() const { return _mainCollider; }

    void SetRagdollKinematic(bool kinematic);
    void SetRagdollTrigger(bool trigger);
    void SetRagdollGravity(bool gravity);
    void SetRagdollVelocity(Vec3 velocity);

    Ref<Object> Hips;
    Vec3 StartLocalPosition;

private:
    void Created() override;
    void Started() override;
    std::vector<Ref<RigidBody>> Ragdoll() const { return Owner().GetAllInChildren<RigidBody>(); }

    Ref<Animator> _animator;
    Ref<Collider> _mainCollider;
};

/// The part of a character that moves, and feels for the ground.
class CharacterBody : public CharacterComponent<CharacterBase> {
public:
    void Describe(Fields& f) override;

    /// Looks down from a metre above the feet. `hit` is that of the last ray cast.
    bool GroundCheck(float distance, RayHit& hit) const;

    Ref<Object> Center;
    Ref<Object> Rotator;
    Ref<CharacterModel> Model;
    LayerMask GroundMask;
    bool IsGrounded = false;
    RayHit CurrentGroundHit;

private:
    void PhysicsStep() override { IsGrounded = GroundCheck(groundCheckDistance, CurrentGroundHit); }

    float groundCheckDistance = 1.1f;
    /// Also looks down to each side, `groundCheckSidePermission` away.
    bool groundCheckMultipleCheck = false;
    float groundCheckSidePermission = 0.5f;
};

class AssignRandomColorAtStart : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Started() override;

    Ref<ModelRenderer> mr;
};

/// Brings back a model that root motion has carried off.
class DisableRootMotionOnEnter : public StateBehaviour {
public:
    void StateEntered(Animator& animator) override;
};

}  // namespace TRAMELGameKit
