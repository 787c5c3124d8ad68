/*
 * Moves and turns a unit through its navigation agent and keeps its animation in step with the
 * actual pace. MoveTo records the destination that CanReachDestination later tests. For physical
 * pushes, DeactivateKinematic hands the body from the agent to the rigid body.
 */
#include "battle/units/unit.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/number_text.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace Vostrel {

namespace {

constexpr float BASE_TURN_TIME = 0.2f;
// Between these two parts of full speed the clip stays as it is, so that it does not flicker.
constexpr float WALKS_FROM = 0.15f;
constexpr float STANDS_BELOW = 0.1f;
constexpr float GAIT_FADE = 0.25f;

}  // namespace

float Unit::Speed() const { return agent ? agent->speed : 0; }

void Unit::SetSpeed(float value) {
    // A speed of 4 with a modifier of -25 gives 3; at -100 or below, the floor keeps it at 0.
    if (agent) agent->speed = std::max(0.0f, Modified(value, moveSpeedMod));
}

bool Unit::AgentIsActiveAndEnabled() const { return agent && agent->IsRunning(); }

bool Unit::CanReachDestination(bool samplePosition) const {
    if (!agent) return false;
    // A path still being computed counts as reachable, so a unit does not give up its goal too
    // early.
    if (agent->IsPathPending()) return true;
    return agent->Status() == PathStatus::Complete && (!samplePosition || Navigation::Sample(destination, attackRange));
}

bool Unit::CanReachTarget() const {
    if (!agent) return false;
    if (agent->IsPathPending()) return true;
    return agent->Status() == PathStatus::Complete && currentTarget &&
           Navigation::Sample(currentTarget->Position(), AttackRange());
}

void Unit::MoveTo(Vec3 point) {
    const bool onMesh = agent && agent->IsOnMesh();
    if (!onMesh) {
        Log::Error("Unit {} Can't Move Because Agent is disabled : {}, Agent is not on navMesh {}", Owner().name,
                   FlagText(!AgentIsActiveAndEnabled()), FlagText(!onMesh));
        return;
    }
    // StopMoving leaves this flag set, and a new destination alone would not start the agent
    // again.
    agent->stopped = false;
    agent->SetDestination(point);
    destination = point;
}

void Unit::MoveToTarget() {
    const Vec3 there = currentTarget->Position();
    MoveTo(currentTarget->Is(UnitType::Barrier) ? there + Normalized(Position() - there) : there);
}

void Unit::StopMoving() {
    if (AgentIsActiveAndEnabled()) agent->stopped = true;
}

void Unit::RotateToward(Ref<Unit> target) {
    if (freezeRotation || !target) return;
    rotateTween.Kill();
    const Ref<Object> pivot = Pivot();
    // Flattening drops the height difference, so the unit turns without tilting. The turn takes
    // the same time for each angle: 0.1 seconds at a turnSpeed of 2.
    const Vec3 angles = EulerAngles(LookRotation(Flattened(target->Position() - pivot->Position())));
    rotateTween = Tweens::Rotate(pivot, angles + UP * rotationOffest, BASE_TURN_TIME / turnSpeed);
}

float Unit::RelativeSpeed() const { return agent->speed > 0 ? glm::length(agent->Velocity()) / agent->speed : 0; }

void Unit::AnimateMoving() {
    if (!clipPlayer || !agent) return;
    const float pace = RelativeSpeed();
    // At a pace of 0.12 a walking unit keeps walking and a standing one keeps standing.
    if (pace < WALKS_FROM && pace >= STANDS_BELOW) return;
    const std::string_view gait = pace >= WALKS_FROM ? "Moving" : "Idle";
    if (clipPlayer->CurrentClip() != gait) FadeToClip(gait, GAIT_FADE);
}

void Unit::FadeToClip(std::string_view clip, float seconds) {
    if (clipPlayer) clipPlayer->CrossFade(clip, seconds);
}

void Unit::FeedAnimator() {
    const bool walks = AgentIsActiveAndEnabled();
    // Closes part of the gap in each frame: with frames of 0.02 seconds, a start from 0 toward 1
    // gives 0.2, then 0.36.
    if (walks) nmSpeed = Lerp(nmSpeed, RelativeSpeed(), Time::Delta() * 10);
    animator->SetFloat("Speed", walks ? nmSpeed : 0);
}

bool Unit::isRigidbodyKinematic() const { return !rb || rb->IsKinematic(); }

void Unit::DeactivateKinematic(float duration) {
    rigidbodyNonKinematicDurationTime = duration;
    lastRigidbodyKinematicDeactivationTime = Time::Now();
    // The agent goes off first, as it would otherwise keep steering a body that physics now moves.
    // Nothing here switches it back on; only the start and duration are noted.
    if (agent) agent->SetOn(false);
    rb->SetKinematic(false);
}

void Unit::AddForce(Vec3 force) { rb->AddForce(force, Push::VelocityChange); }

bool Unit::Grounded() const {
    // Starts slightly above the feet so that the ray does not begin inside the ground, and reaches
    // 0.29 below them.
    if (bodyObject) return Physics::CastRay({Position() + UP * 0.01f, -UP}, 0.3f, Layer::Ground).has_value();
    Log::Error("Ground Check can't occur without Body");
    return false;
}

}  // namespace Vostrel
