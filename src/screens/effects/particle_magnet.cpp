/*
 * Plays a particle burst of a given size and pulls it in by widening a force field's end range.
 * The range is zero from creation and is set back to zero on a stop, so a burst is not pulled
 * until TriggerMagnet runs.
 */
#include "screens/effects/particle_magnet.h"

#include "platform/fields.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace Vostrel {

void ParticleMagnet::Describe(Fields& f) { f("forceField", forceField); }

void ParticleMagnet::Created() {
    system = Get<ParticleEffect>();
    KillMagnet();
}

void ParticleMagnet::StartParticleSystem(int count) {
    if (!system) return;
    if (system->bursts.empty()) system->bursts.emplace_back();
    system->bursts.front().count = count;
    // An earlier burst may still be playing, so it is stopped before the new count starts.
    system->Stop();
    system->Play();
}

void ParticleMagnet::StopParticleSystem() {
    if (system) {
        system->Stop(Reach::Alone);
        system->Clear(Reach::Alone);
    }
    KillMagnet();
}

void ParticleMagnet::TriggerMagnet() {
    constexpr float FULL_RANGE = 30, SECONDS = 0.3f;
    const auto setRange = [field = forceField](float range) { field->endRange = range; };
    Tweens::Float(forceField, forceField->endRange, FULL_RANGE, SECONDS, setRange).SetEase(Ease::OutCirc);
}

void ParticleMagnet::KillMagnet() { forceField->endRange = 0; }

}  // namespace Vostrel
