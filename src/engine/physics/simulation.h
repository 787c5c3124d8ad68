#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/simulated.h"

namespace engine {

/// Moves the dynamic bodies. Only the colliders near them take part, so a kinematic crowd costs nothing here.
class Simulation {
public:
    Simulation();
    ~Simulation();

    /// Gives the collisions of the step.
    std::vector<Contact> Step(ColliderIndex& colliders);

    btDynamicsWorld& World();
    void Add(DynamicBody& body) { bodies.push_back(&body); }
    void Remove(DynamicBody& body);

    std::vector<JointLink*> joints;

private:
    struct Machinery;
    using FixedBodies = std::map<Ref<ColliderProxy>, FixedBody>;

    void GatherSurroundings(ColliderIndex& colliders);
    void MoveObjects();
    std::vector<Contact> Collisions();

    std::unique_ptr<Machinery> machinery;
    std::vector<DynamicBody*> bodies;
    FixedBodies surroundings;
};

}  // namespace engine
