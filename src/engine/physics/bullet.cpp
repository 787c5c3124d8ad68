/*
 * Turns a Solid into a new Bullet shape, holding its sizes at LEAST_SIZE or more.
 */
#include "engine/physics/bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine {

std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid) {
    constexpr float LEAST_SIZE = 0.005f;
    if (solid.isBox) return std::make_unique<btBoxShape>(ToBullet(glm::max(solid.halfSize, LEAST_SIZE)));
    const float radius = std::max(solid.radius, LEAST_SIZE);
    // Bullet counts a capsule's height without its round ends, so a halfSize.y of 0.5 gives 1;
    // with no length it is a sphere.
    if (solid.halfSize.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * solid.halfSize.y);
    return std::make_unique<btSphereShape>(radius);
}

}  // namespace engine
