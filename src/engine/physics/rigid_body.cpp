/*
 * Owns the DynamicBody that simulates a RigidBody, which exists only while the component runs and
 * is not kinematic. Without it, velocities read as zero and pushes do nothing. Changes of velocity
 * reach Bullet at once, whereas torque that mass resists waits for the next BeforeStep. Both wake
 * the body, since a sleeping one would not respond.
 */
#include "engine/physics/simulated.h"
#include "platform/fields.h"
#include "platform/time.h"

namespace platform {
namespace {

float DurationOf(Push push) { return push == Push::Force || push == Push::Acceleration ? Time::FIXED_STEP : 1; }
bool MassResists(Push push) { return push == Push::Force || push == Push::Impulse; }

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& f) {
    f("kinematic", kinematic);
    f("mass", mass).Above(0);
    f("usesGravity", usesGravity);
    f("drag", drag).AtLeast(0);
    f("angularDrag", angularDrag).AtLeast(0);
    f("friction", friction).AtLeast(0);
    f("bounciness", bounciness).AtLeast(0).AtMost(1);
    f("frozenPosition", frozenPosition);
    f("frozenRotation", frozenRotation);
}

void RigidBody::SetKinematic(bool value) {
    kinematic = value;
    if (kinematic || !IsRunning()) {
        dynamic.reset();
    } else if (!dynamic) {
        dynamic = std::make_unique<engine::DynamicBody>(*this);
    }
}

void RigidBody::Enabled() { SetKinematic(kinematic); }
void RigidBody::Disabled() { dynamic.reset(); }

Vec3 RigidBody::Velocity() const { return dynamic ? engine::FromBullet(dynamic->body.getLinearVelocity()) : Vec3(); }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (dynamic) dynamic->body.setLinearVelocity(engine::ToBullet(velocity));
    WakeUp();
}

Vec3 RigidBody::AngularVelocity() const {
    return dynamic ? engine::FromBullet(dynamic->body.getAngularVelocity()) : Vec3();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (dynamic) dynamic->body.setAngularVelocity(engine::ToBullet(velocity));
    WakeUp();
}

void RigidBody::AddForce(Vec3 force, Push push) {
    // An Impulse of 10 on a mass of 2 adds 5. A Force is also multiplied by the step's length, so
    // it has to be given every step to act steadily.
    SetVelocity(Velocity() + force * DurationOf(push) / (MassResists(push) ? mass : 1));
}

void RigidBody::AddTorque(Vec3 torque, Push push) {
    if (!MassResists(push)) return SetAngularVelocity(AngularVelocity() + torque * DurationOf(push));
    // The spin depends on the inertia, which BeforeStep first brings in line with shape and mass;
    // until then torques add up here.
    if (dynamic) dynamic->angularImpulse += torque * DurationOf(push);
    WakeUp();
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float lift, Push push) {
    const auto colliders = Owner().GetAllInChildren<Collider>();
    float distance = glm::distance(center, Owner().Position());
    Vec3 middle = colliders.empty() ? Owner().Position() : Vec3();
    for (const Ref<Collider>& collider : colliders) {
        // The object's own position counts too, if it is nearer than its colliders.
        distance = std::min(distance, glm::distance(center, collider->ClosestPoint(center)));
        middle += collider->Bounds().Center() / static_cast<float>(colliders.size());
    }
    // Lift lowers the center: for a middle level with it and 2 away, a lift of 1 sends the push up
    // 1 for every 2 outward.
    const Vec3 away = Normalized(middle - (center - UP * lift));
    // With a radius of 4, a distance of 1 leaves 0.75 and one of 4 or more leaves 0. A radius of 0
    // means full strength at any distance.
    const float strength = radius > 0 ? Clamp01(1 - distance / radius) : 1;
    AddForce((away == Vec3() ? UP : away) * force * strength, push);
}

bool RigidBody::IsSleeping() const { return dynamic && !dynamic->body.isActive(); }

void RigidBody::WakeUp() {
    if (dynamic) dynamic->body.activate();
}

}  // namespace platform
