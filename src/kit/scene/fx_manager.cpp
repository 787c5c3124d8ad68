/*
 * Restarts particle effects on request; the other two components only hold settings and, in one
 * case, the collider found at creation.
 */
#include "kit/scene/fx_manager.h"

#include "platform/fields.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace TRAMELGameKit {
namespace {

/// Says whether the object has an effect.
bool Replay(const Object& object) {
    const Ref<ParticleEffect> effect = object.Get<ParticleEffect>();
    if (!effect) return false;
    // Stopped first, so that an effect still playing begins again.
    effect->Stop();
    effect->Play();
    return true;
}

}  // namespace

void FXManager::Expose(Methods& m) { m("PlayFX", this, &FXManager::PlayFX); }

void FXManager::PlayFX(Ref<Object> fx) {
    if (Replay(*fx)) return;
    // Reached only when the object has no effect of its own; children without one are passed over.
    for (const auto& child : fx->ChildList()) Replay(*child);
}

void FXSpawner::Describe(Fields& f) {
    f("spawnFromPool", spawnFromPool);
    f("tag", tag);
    f("fxInstance", fxInstance).Optional();
}

void PlayFXOnCollision::Describe(Fields& f) { f("fxName", fxName); }
void PlayFXOnCollision::Created() { col = Get<Collider>(); }

}  // namespace TRAMELGameKit
