#pragma once

#include "kit/namespaces.h"
#include "platform/asset.h"

namespace platform {
class Camera;
}

namespace Vostrel {

/// Has the interface's camera drawn over this one, once the interface has had time to load.
class AddUICameraInStack : public Component {
public:
    void AddUICamInStack();

private:
    void Created() override;
    void Started() override;

    Ref<Camera> mainCam;
};

/// A camera's local pose. Whoever changes it raises `onValueChange`.
class SOCameraSettings : public Asset {
public:
    void Describe(Fields& f) override;

    Event<> onValueChange;
    Vec3 Pos;
    Vec3 Angle;
};

/// Records its object's pose in the settings, and follows them from then on.
class CameraSettings : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Started() override { Bind(); }
    void Destroyed() override;
    void Bind();
    void OnValueChange();

    Ref<SOCameraSettings> settings;
};

}  // namespace Vostrel

namespace TRAMELGameKit {

/// Has its camera keep a depth texture.
class CameraDepthMode : public Component {
private:
    void Started() override;
};

}  // namespace TRAMELGameKit
