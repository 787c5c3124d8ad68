/*
 * Runs a step of physics: the simulation gives its contacts, trigger overlaps are added to the
 * same list, and one report tells of both, so its listeners are called when the search for
 * triggers is over.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/contacts.h"
#include "engine/physics/simulation.h"
#include "engine/system.h"

namespace engine {
namespace {

class PhysicsSystem final : public System {
public:
    PhysicsSystem() : System(Phase::Physics) {}

    void Step() override {
        std::vector<Contact> contacts = simulation.Step(colliders);
        FindTriggerContacts(colliders, contacts);
        reporter.Report(std::move(contacts));
        colliders.Rebalance();
    }

    // Declared before the simulation, so it is destroyed after it.
    ColliderIndex colliders;
    Simulation simulation;

private:
    ContactReporter reporter;
};

}  // namespace

ColliderIndex& RunningColliders() { return RunState<PhysicsSystem>().colliders; }
Simulation& RunningSimulation() { return RunState<PhysicsSystem>().simulation; }

}  // namespace engine
