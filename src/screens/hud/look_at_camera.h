#pragma once

#include "screens/declarations.h"

namespace Vostrel {

/// A billboard: its object looks along the main camera's line of sight to it.
class LookAtCamera : public Component {
private:
    void Started() override;
    void AfterFrame() override;

    Ref<Camera> camera;
};

}  // namespace Vostrel
