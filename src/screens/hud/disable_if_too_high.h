#pragma once

#include <vector>

#include "screens/declarations.h"

namespace Vostrel {

/// Hides its children while its object is above a line of the screen.
class DisableIfTooHigh : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Created() override;
    void Frame() override;

    Ref<Object> highThreshold;
    Ref<Camera> uiCam;
    std::vector<Ref<Object>> childs;
    Vec3 highThresholdWorldPos;  // a viewport point
};

}  // namespace Vostrel
