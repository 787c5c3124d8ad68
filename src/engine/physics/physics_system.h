#pragma once

namespace engine {

class ColliderIndex;
class Simulation;

/// The parts of this run's physics, which is stepped from the first use of either.
ColliderIndex& RunningColliders();
Simulation& RunningSimulation();

}  // namespace engine
