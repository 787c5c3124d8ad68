/*
 * Switches a character's ragdoll bodies as a group, and feels for the ground with rays cast
 * downwards. The ragdoll starts kinematic and as triggers, so physics neither moves it nor lets it
 * push others until `CharacterDeath` frees it. Smaller helpers colour a renderer and bring a model
 * back after root motion.
 */
#include "kit/character/character_body.h"

#include "platform/fields.h"
#include "platform/random.h"

namespace TRAMELGameKit {

void CharacterModel::Describe(Fields& f) {
    f("_animator", _animator).Optional();
    f("_mainCollider", _mainCollider).Optional();
    f("_hips", Hips).Optional();
}

void CharacterModel::Created() {
    // The base finds the owner that `GetOwner` returns.
    CharacterComponent::Created();
    StartLocalPosition = Owner().LocalPosition();
}

void CharacterModel::Started() {
    SetRagdollKinematic(true);
    SetRagdollTrigger(true);
}

void CharacterModel::SetRagdollKinematic(bool kinematic) {
    for (const Ref<RigidBody>& body : Ragdoll()) body->SetKinematic(kinematic);
}

void CharacterModel::SetRagdollTrigger(bool trigger) {
    for (const Ref<RigidBody>& body : Ragdoll()) {
        if (const Ref<Collider> collider = body->Get<Collider>()) collider->isTrigger = trigger;
    }
}

void CharacterModel::SetRagdollGravity(bool gravity) {
    for (const Ref<RigidBody>& body : Ragdoll()) body->usesGravity = gravity;
}

void CharacterModel::SetRagdollVelocity(Vec3 velocity) {
    for (const Ref<RigidBody>& body : Ragdoll()) body->SetVelocity(velocity);
}

void CharacterBody::Describe(Fields& f) {
    f("_center", Center).Optional();
    f("_rotator", Rotator).Optional();
    f("_model", Model).Optional();
    f("_groundMask", GroundMask);
    f("groundCheckDistance", groundCheckDistance).AtLeast(0);
    f("groundCheckMultipleCheck", groundCheckMultipleCheck);
    f("groundCheckSidePermission", groundCheckSidePermission);
}

bool CharacterBody::GroundCheck(float distance, RayHit& hit) const {
    const Vec3 up = Owner().Up();
    const auto findsGround = [&](Vec3 origin) {
        hit = Physics::CastRay({origin, -up}, distance, GroundMask).value_or(RayHit());
        return static_cast<bool>(hit.collider);
    };
    // At a scale of 1 the ray starts 1 above the feet, so the default distance of 1.1 reaches 0.1
    // below them.
    if (findsGround(Owner().ToWorld(UP))) return true;
    if (!groundCheckMultipleCheck) return false;
    for (const Vec3& side : {-RIGHT, RIGHT, FORWARD, -FORWARD}) {
        // The offsets turn with the object, and are then raised along its up. A character whose
        // middle is past an edge can so still be grounded.
        if (findsGround(Owner().ToWorld(side * groundCheckSidePermission) + up)) return true;
    }
    return false;
}

void AssignRandomColorAtStart::Describe(Fields& f) { f("mr", mr); }

void AssignRandomColorAtStart::Started() {
    // Only the hue varies, so every colour is equally vivid.
    mr->properties.SetColor("_BaseColor", Color::FromHsv(Random().Fraction(), 0.9f, 0.95f));
}

void DisableRootMotionOnEnter::StateEntered(Animator& animator) {
    Object& object = animator.Owner();
    animator.rootMotion = false;
    // Needs a `CharacterModel` on the animator's object or above it.
    object.SetLocalPosition(object.GetInParents<CharacterModel>()->StartLocalPosition);
    object.SetLocalRotation({});
}

}  // namespace TRAMELGameKit
