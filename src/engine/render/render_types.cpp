/*
 * Adds the cameras, lights, models, materials and visual components to the type registry it is
 * given, in two batches.
 */
#include "engine/engine_types.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/types.h"

void engine::RegisterRenderTypes(platform::Types& types) {
    using namespace platform;
    types.Add<Camera, VirtualCamera, Light, Light2D, Sky, Model, Material>();
    types.Add<ModelRenderer, SpriteRenderer, BlobShadow, LineRenderer, TrailRenderer, ParticleEffect, ForceField>();
}
