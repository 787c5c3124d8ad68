/*
 * Runs the rigid bodies through Bullet one fixed step at a time and reports what touched. `Step`
 * lets the bodies take in their colliders and placement, brings in the fixed colliders near them,
 * readies the joints, advances the world, then writes the results back to the objects and reads
 * the contacts. The `surroundings` map carries fixed bodies over from one step to the next, so a
 * collider that stays near keeps its Bullet object.
 */
#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/settings.h"
#include "platform/time.h"

namespace engine {
namespace {

// Bullet allocates both pools whole when the configuration is built, so a small scene pays for
// their full size too.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// A collider on a running, non-kinematic body is not fixed: its `DynamicBody` already carries it.
bool IsFixed(const Collider& collider) {
    if (collider.isTrigger) return false;
    const Ref<RigidBody> body = collider.AttachedBody();
    return !body || body->IsKinematic() || !body->IsRunning();
}

int DepthOf(const DynamicBody* body) {
    int depth = 0;
    for (Ref<Object> above = body->owner.Owner().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

// Bullet's distance is negative for penetration. Of points at 0.01 and -0.003 the second wins; a
// lone point at 0.03 is over the touch limit and gives null.
const btManifoldPoint* DeepestTouch(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() < (deepest ? deepest->getDistance() : physics_settings::TOUCH_DISTANCE))
            deepest = &point;
    }
    return deepest;
}

}  // namespace

struct Simulation::Machinery {
    Machinery() { world.getSolverInfo().m_numIterations = physics_settings::SOLVER_ITERATIONS; }

    // The order matters: the world keeps pointers to the four members above it, so it must be
    // built last and destroyed first.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() = default;
// Defined here because the pointer needs the complete `Machinery` to delete it. `surroundings` is
// declared after `machinery` and so goes first, while its bodies still have a world.
Simulation::~Simulation() = default;

btDynamicsWorld& Simulation::World() {
    if (!machinery) machinery = std::make_unique<Machinery>();
    return machinery->world;
}

void Simulation::Remove(DynamicBody& body) {
    for (JointLink* joint : joints) joint->LetGoOf(body);
    if (body.body.isInWorld()) World().removeRigidBody(&body.body);
    std::erase(bodies, &body);
    for (DynamicBody* other : bodies) other->body.activate();  // it may have been lying on this one
}

std::vector<Contact> Simulation::Step(ColliderIndex& colliders) {
    for (DynamicBody* body : bodies) body->BeforeStep(colliders);
    GatherSurroundings(colliders);
    // Comes after the gathering, so that fixed bodies left from an earlier step are dropped even
    // when no dynamic body remains.
    if (bodies.empty()) return {};
    for (JointLink* joint : joints) joint->BeforeStep();
    // With zero substeps Bullet advances by exactly the time given, without saving up or
    // interpolating.
    World().stepSimulation(Time::FIXED_STEP, 0);
    MoveObjects();
    return Collisions();
}

void Simulation::GatherSurroundings(ColliderIndex& colliders) {
    FixedBodies before = std::exchange(surroundings, {});
    for (DynamicBody* body : bodies) {
        const float reach = 0.1f + glm::length(body->VelocityBeforeStep()) * Time::FIXED_STEP;
        colliders.SearchNear(Widened(body->Bounds(), reach), [&](ColliderProxy& proxy) {
            if (!IsFixed(proxy.collider)) return;
            // Moves the map node itself, so the `FixedBody` keeps its address. When another body
            // has already claimed this proxy the extraction is empty, the insertion does nothing
            // and `try_emplace` finds the entry.
            surroundings.insert(before.extract(proxy));
            const auto [entry, isNew] = surroundings.try_emplace(proxy, World(), proxy);
            if (entry->second.Follow() || isNew) body->body.activate();
        });
    }
    if (before.empty()) return;
    for (DynamicBody* body : bodies) {
        if (!body->body.isActive()) body->body.activate();  // its support may be among those that have gone
    }
}

/// Parents first, since moving one drags the bodies below it along.
void Simulation::MoveObjects() {
    std::ranges::stable_sort(bodies, {}, DepthOf);
    for (DynamicBody* body : bodies) body->MoveObject();
}

std::vector<Contact> Simulation::Collisions() {
    std::vector<Contact> contacts;
    const btCollisionDispatcher& dispatcher = machinery->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* touch = DeepestTouch(manifold);
        if (!touch) continue;
        const Simulated& first = Simulated::Of(*manifold.getBody0());
        const Simulated& second = Simulated::Of(*manifold.getBody1());
        // Velocities date from before the step, since the solver has already changed the current
        // ones. A body falling at (0, -4, 0) as `first` onto a fixed one gives (0, 4, 0).
        contacts.push_back({first.ColliderOf(touch->m_index0), second.ColliderOf(touch->m_index1), false,
                            FromBullet(touch->getPositionWorldOnB()), FromBullet(touch->m_normalWorldOnB),
                            second.VelocityBeforeStep() - first.VelocityBeforeStep()});
    }
    return contacts;
}

}  // namespace engine
