/*
 * Puts one collider into the Bullet world as an object that does not move by itself, for as long
 * as the FixedBody lives. Follow brings it in line with the proxy's solid and says whether
 * anything changed.
 */
#include "engine/physics/settings.h"
#include "engine/physics/simulated.h"

namespace engine {

FixedBody::FixedBody(btDynamicsWorld& world, ColliderProxy& proxy)
    : world(world), proxy(proxy), solid(proxy.solid), shape(MakeShape(solid)) {
    object.setUserPointer(static_cast<Simulated*>(this));
    object.setCollisionShape(shape.get());
    object.setWorldTransform(ToBullet(solid.center, solid.rotation));
    object.setFriction(physics_settings::STATIC_FRICTION);
    object.setRestitution(1);                    // leaves the bounce to the body
    object.setActivationState(ISLAND_SLEEPING);  // so that two of these are never tested against each other
    world.addCollisionObject(&object, static_cast<int>(LayerMask(proxy.GetLayer()).bits),
                             static_cast<int>(proxy.collider.touches.bits));
}

FixedBody::~FixedBody() { world.removeCollisionObject(&object); }

bool FixedBody::Follow() {
    const Solid& now = proxy->solid;
    // Compared with the solid last applied, not the last one seen, so small drifts add up until
    // they are noticed.
    if (now.IsAlmost(solid)) return false;
    if (now.halfSize != solid.halfSize || now.radius != solid.radius) {
        // Drops the cached contacts made with the old shape before that shape is freed.
        world.getPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), world.getDispatcher());
        shape = MakeShape(now);
        object.setCollisionShape(shape.get());
    }
    solid = now;
    object.setWorldTransform(ToBullet(solid.center, solid.rotation));
    return true;
}

}  // namespace engine
