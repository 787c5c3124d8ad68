#pragma once

#include "kit/namespaces.h"
#include "screens/declarations.h"

namespace Vostrel {

/// Something in the world that answers a tap on one of its colliders.
class I_Clickable {
public:
    virtual ~I_Clickable() = default;
    virtual void OnClick() = 0;
};

/// In the frame of a press that no screen or popup takes, clicks what it hits on those layers.
void DetectClick(const Camera& camera, LayerMask layers);

}  // namespace Vostrel
