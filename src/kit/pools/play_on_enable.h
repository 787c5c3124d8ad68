#pragma once

#include "kit/namespaces.h"
#include "platform/particles.h"

namespace Vostrel {

/// Starts a pooled particle effect over each time it is handed out.
class PlayOnEnable : public Component {
    void Enabled() override { Get<ParticleEffect>()->Restart(); }
};

}  // namespace Vostrel
