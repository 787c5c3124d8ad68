/*
 * Holds two bodies together with a Bullet cone-twist constraint. A Joint makes its JointLink when
 * it is created, and the link takes the frames of both sides from the poses of that moment.
 * BeforeStep then makes, remakes or drops the constraint as the bodies' Bullet halves come, change
 * and go.
 */
#include <stdexcept>

#include "engine/physics/physics_system.h"
#include "engine/physics/simulation.h"
#include "platform/fields.h"

namespace engine {

JointLink::JointLink(Joint& joint) : joint(joint), ownBody(joint.Get<RigidBody>()) {
    if (!ownBody) throw std::runtime_error("a Joint needs a RigidBody on its object");
    const Object& own = joint.Owner();
    const Object& connected = joint.connectedBody->Owner();
    // Bullet twists about the X of the constraint's frame, so X is turned onto the joint's axis.
    const Quat alongLimb = FromBullet(shortestArcQuat(ToBullet(RIGHT), ToBullet(Normalized(joint.axis))));
    inOwn = ToBullet(joint.anchor * own.WorldScale(), alongLimb);
    // Goes from the own object to the world and on into the connected one. Both frames then
    // coincide, so the pose at creation has no swing and no twist.
    inConnected = ToBullet(connected.Position(), connected.Rotation()).inverse() *
                  ToBullet(own.Position(), own.Rotation()) * inOwn;
    RunningSimulation().joints.push_back(this);
}

JointLink::~JointLink() {
    LetGo();
    std::erase(RunningSimulation().joints, this);
}

void JointLink::BeforeStep() {
    DynamicBody* own = ownBody ? ownBody->dynamic.get() : nullptr;
    DynamicBody* connected = joint.connectedBody ? joint.connectedBody->dynamic.get() : nullptr;
    if (!own || !connected || !joint.IsRunning()) return LetGo();
    // A reshape may shift the mass center, from which the constraint's frames are measured.
    if (!constraint || own->reshaped || connected->reshaped) Hold(*own, *connected);
}

void JointLink::Hold(DynamicBody& own, DynamicBody& connected) {
    LetGo();
    constraint = std::make_unique<btConeTwistConstraint>(connected.body, own.body,
                                                         ToBullet(-connected.massCenter, {}) * inConnected,
                                                         ToBullet(-own.massCenter, {}) * inOwn);
    const float swing = joint.swingLimit * RADIANS_PER_DEGREE;
    constraint->setLimit(swing, swing, joint.twistLimit * RADIANS_PER_DEGREE);
    // `true` stops the two linked bodies from colliding with each other.
    RunningSimulation().World().addConstraint(constraint.get(), true);
}

// The constraint refers to both bodies, so it must not outlive either.
void JointLink::LetGoOf(const DynamicBody& body) {
    if (constraint && (&constraint->getRigidBodyA() == &body.body || &constraint->getRigidBodyB() == &body.body))
        LetGo();
}

void JointLink::LetGo() {
    if (constraint) RunningSimulation().World().removeConstraint(constraint.get());
    constraint.reset();
}

}  // namespace engine

namespace platform {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Fields& f) {
    f("connectedBody", connectedBody);
    f("anchor", anchor);
    f("axis", axis);
    f("swingLimit", swingLimit).AtLeast(0).AtMost(180);
    f("twistLimit", twistLimit).AtLeast(0).AtMost(180);
}

void Joint::Created() { link = std::make_unique<engine::JointLink>(*this); }

}  // namespace platform
