#pragma once

#include "kit/namespaces.h"

namespace platform {
class Camera;
}

namespace TRAMELGameKit {

/// Keeps up with a target in the step that `updateMode` names.
class Follower : public Component {
public:
    enum class UpdateMode { PhysicsStep, EveryFrame, AfterFrame };

    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void StopUpdating() { canUpdate = false; }

    Ref<Object> target;
    UpdateMode updateMode = UpdateMode::EveryFrame;

protected:
    virtual void Follow() = 0;

    bool canUpdate = true;

private:
    void PhysicsStep() override { FollowIn(UpdateMode::PhysicsStep); }
    void Frame() override { FollowIn(UpdateMode::EveryFrame); }
    void AfterFrame() override { FollowIn(UpdateMode::AfterFrame); }
    void FollowIn(UpdateMode step);
};

/// Keeps the offset from its target that it started with, along the chosen axes.
class FollowTarget : public Follower {
public:
    void Describe(Fields& f) override;

private:
    void Started() override;
    void Follow() override;

    bool xAxis = true, yAxis = true, zAxis = true;
    Vec3 startOffset;
};

class FollowTargetRotation : public Follower {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void StartUpdating() { canUpdate = true; }

private:
    void Follow() override;

    bool hasOffset = false;
    Vec3 globalOffsetAxis;
    float globalOffsetAngle = 0;
    bool smoothing = false;
    float smoothSpeed = 15;
};

class FollowCameraRotation : public Component {
private:
    void Started() override;
    void Frame() override;

    Ref<Camera> mainCam;
};

/// Spins about a world axis, also while the game is paused.
class RotateOverTime : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Frame() override;

    Vec3 axis = FORWARD;
    float speed = 50;  // degrees a second
};

}  // namespace TRAMELGameKit
