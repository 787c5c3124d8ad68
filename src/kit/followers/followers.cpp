/*
 * Makes objects copy the position or rotation of a target or camera, or spin on their own.
 * `FollowIn` is the gate for the target followers: it passes only the chosen step, and only while
 * updating is on and a target is set. The subclasses then do the work in `Follow`, the camera and
 * spin components in their own frame step.
 */
#include "kit/followers/followers.h"

#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/time.h"

namespace TRAMELGameKit {

void Follower::Describe(Fields& f) {
    f("target", target);
    f("updateMode", updateMode);
    f("canUpdate", canUpdate);
}

void Follower::Expose(Methods& m) { m("StopUpdating", this, &Follower::StopUpdating); }

void Follower::FollowIn(UpdateMode step) {
    if (step == updateMode && canUpdate && target) Follow();
}

void FollowTarget::Describe(Fields& f) {
    Follower::Describe(f);
    f("xAxis", xAxis);
    f("yAxis", yAxis);
    f("zAxis", zAxis);
}

// The gap at the start is kept from then on, so the target must be set by this point.
void FollowTarget::Started() { startOffset = Owner().Position() - target->Position(); }

void FollowTarget::Follow() {
    const Vec3 own = Owner().Position(), goal = target->Position() + startOffset;
    // A switched-off axis keeps the object's own coordinate.
    Owner().SetPosition({xAxis ? goal.x : own.x, yAxis ? goal.y : own.y, zAxis ? goal.z : own.z});
}

void FollowTargetRotation::Describe(Fields& f) {
    Follower::Describe(f);
    f("hasOffset", hasOffset);
    f("globalOffsetAxis", globalOffsetAxis);
    f("globalOffsetAngle", globalOffsetAngle);
    f("smoothing", smoothing);
    f("smoothSpeed", smoothSpeed).AtLeast(0);
}

void FollowTargetRotation::Expose(Methods& m) {
    Follower::Expose(m);
    m("StartUpdating", this, &FollowTargetRotation::StartUpdating);
}

void FollowTargetRotation::Follow() {
    Quat goal = target->Rotation();
    // Multiplying from the left turns about a world axis, not one of the target's.
    if (hasOffset) goal = AngleAxis(globalOffsetAngle, globalOffsetAxis) * goal;
    // A smoothed step covers a share of the remaining turn: speed 5 over 0.02 s gives 0.1.
    Owner().SetRotation(smoothing ? Lerp(Owner().Rotation(), goal, smoothSpeed * Time::Delta()) : goal);
}

void FollowCameraRotation::Started() { mainCam = Camera::Main(); }

void FollowCameraRotation::Frame() {
    if (mainCam) Owner().SetRotation(mainCam->Owner().Rotation());
}

void RotateOverTime::Describe(Fields& f) {
    f("axis", axis);
    f("speed", speed);
}

// Also about a world axis, at `speed` degrees per second of real time.
void RotateOverTime::Frame() { Owner().SetRotation(AngleAxis(speed * Time::RealDelta(), axis) * Owner().Rotation()); }

}  // namespace TRAMELGameKit
