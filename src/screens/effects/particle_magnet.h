#pragma once

#include "screens/declarations.h"

namespace platform {
class ForceField;
}

namespace Vostrel {

/// A burst from the particle effect on its object, which a force field then pulls to a target.
class ParticleMagnet : public Component {
public:
    void Describe(Fields& f) override;

    void StartParticleSystem(int count);
    void StopParticleSystem();
    void TriggerMagnet();
    void KillMagnet();

private:
    void Created() override;

    Ref<ParticleEffect> system;
    Ref<ForceField> forceField;
};

}  // namespace Vostrel
