#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/collider_index.h"

/// The three kinds of thing in the simulation. Each is in it for as long as it lives.
namespace engine {

/// What a collision object stands for.
class Simulated {
public:
    static Simulated& Of(const btCollisionObject& object) { return *static_cast<Simulated*>(object.getUserPointer()); }

    virtual Ref<ColliderProxy> ColliderOf(int piece) const = 0;
    virtual Vec3 VelocityBeforeStep() const { return {}; }

protected:
    ~Simulated() = default;
};

/// A static or kinematic collider, while a moving body is near it.
class FixedBody final : public Simulated {
public:
    FixedBody(btDynamicsWorld& world, ColliderProxy& proxy);
    FixedBody(const FixedBody&) = delete;
    ~FixedBody();

    /// Says whether the collider had changed.
    bool Follow();
    Ref<ColliderProxy> ColliderOf(int) const override { return proxy; }

private:
    btDynamicsWorld& world;
    Ref<ColliderProxy> proxy;
    Solid solid;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

/// A `RigidBody` that is running and not kinematic.
class DynamicBody final : public Simulated, public Tracked {
public:
    explicit DynamicBody(RigidBody& owner);
    DynamicBody(const DynamicBody&) = delete;
    ~DynamicBody() override;

    /// Takes over the owner's colliders, settings and any new placement.
    void BeforeStep(ColliderIndex& colliders);
    void MoveObject();

    /// The box about its colliders, or its place when it has none.
    BoundingBox Bounds() const;
    Ref<ColliderProxy> ColliderOf(int piece) const override;
    Vec3 VelocityBeforeStep() const override { return startVelocity; }

    RigidBody& owner;
    btCompoundShape compound{false};
    btRigidBody body;
    Vec3 massCenter;      // in the object's unscaled space
    Vec3 angularImpulse;  // waits for the next step, when the inertia is known
    bool reshaped = false;

private:
    struct Piece {
        Ref<ColliderProxy> proxy;
        Solid solid;  // in the object's unscaled space
        std::unique_ptr<btCollisionShape> shape;
    };

    std::vector<Piece> FindPieces(ColliderIndex& colliders) const;
    void Reshape(std::vector<Piece> newPieces);
    void ApplySettings();
    void TakePlacement();

    std::vector<Piece> pieces;
    Solid placed;  // where the object was left
    Vec3 startVelocity;
};

/// A `Joint`, which holds whenever both its bodies are dynamic.
class JointLink {
public:
    explicit JointLink(Joint& joint);
    JointLink(const JointLink&) = delete;
    ~JointLink();

    void BeforeStep();
    void LetGoOf(const DynamicBody& body);

private:
    void Hold(DynamicBody& own, DynamicBody& connected);
    void LetGo();

    Joint& joint;
    Ref<RigidBody> ownBody;
    btTransform inOwn, inConnected;  // the joint in each object's unscaled space, x along the limb
    std::unique_ptr<btConeTwistConstraint> constraint;
};

}  // namespace engine
