/*
 * Sets cameras up at start: one component stacks the interface's camera on its own, one ties its
 * object's pose to a settings asset, and one turns on depth.
 */
#include "kit/scene/camera_helpers.h"

#include "platform/camera.h"
#include "platform/fields.h"
#include "screens/framework/ui_manager.h"

namespace Vostrel {

void AddUICameraInStack::Created() { mainCam = Get<Camera>(); }

void AddUICameraInStack::Started() {
    After(
        0.2f, [this] { AddUICamInStack(); }, "AddUICamInStack");
}

void AddUICameraInStack::AddUICamInStack() { mainCam->stack.push_back(UIManager::Instance()->UICamera()); }

void SOCameraSettings::Describe(Fields& f) {
    f("Pos", Pos);
    f("Angle", Angle);
}

void CameraSettings::Describe(Fields& f) { f("settings", settings); }

// The object's pose overwrites whatever Pos and Angle were loaded with. Writing these fields
// raises no event, hence the direct call at the end.
void CameraSettings::Bind() {
    settings->onValueChange.Add(this, &CameraSettings::OnValueChange);
    settings->Pos = Owner().LocalPosition();
    settings->Angle = EulerAngles(Owner().LocalRotation());
    OnValueChange();
}

void CameraSettings::Destroyed() {
    // The event would otherwise keep a handler of a destroyed component.
    if (settings) settings->onValueChange.Remove(this, &CameraSettings::OnValueChange);
}

void CameraSettings::OnValueChange() {
    Owner().SetLocalPosition(settings->Pos);
    Owner().SetLocalRotation(Euler(settings->Angle));
}

}  // namespace Vostrel

void TRAMELGameKit::CameraDepthMode::Started() { Get<Camera>()->keepsDepth = true; }
