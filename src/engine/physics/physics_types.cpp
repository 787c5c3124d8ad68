/*
 * Registers the bodies, joints and colliders as types of the platform.
 */
#include "engine/engine_types.h"
#include "platform/physics.h"
#include "platform/types.h"

void engine::RegisterPhysicsTypes(platform::Types& types) {
    using namespace platform;
    types.Add<RigidBody, Joint, BoxCollider, SphereCollider, CapsuleCollider>();
}
