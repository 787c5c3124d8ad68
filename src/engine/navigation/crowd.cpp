/*
 * Moves the walkers on one mesh through a Detour crowd. In each `Step` all of them plan, then
 * steering and crowd updates alternate in short steps, and finally they move their objects.
 */
#include "engine/navigation/crowd.h"

#include "engine/navigation/walker.h"

namespace engine {

using namespace navigation_settings;

Crowd::Crowd(WalkableGround& ground, WalkMesh& mesh, int capacity) : ground(ground), mesh(mesh) {
    agents.init(capacity, USUAL_RADIUS, &mesh.Polygons());
    const dtObstacleAvoidanceParams avoidance = Avoidance(*agents.getObstacleAvoidanceParams(0));
    agents.setObstacleAvoidanceParams(0, &avoidance);
}

int Crowd::Join(Walker& walker, const float* position, const dtCrowdAgentParams& params) {
    const int slot = agents.addAgent(position, &params);
    if (slot < 0) return slot;
    if (slot >= static_cast<int>(walkers.size())) walkers.resize(slot + 1);
    // Kept as a bare pointer, so a walker must leave before it is destroyed.
    walkers[slot] = &walker;
    ++headCount;
    return slot;
}

void Crowd::Leave(int slot) {
    agents.removeAgent(slot);
    // The slot is emptied, not erased, since the others are found by their index.
    walkers[slot] = nullptr;
    --headCount;
}

template <class Call>
void Crowd::ForEachWalker(const Call& call) {
    for (Walker* walker : walkers) {
        if (walker) call(*walker);
    }
}

void Crowd::MeshChanged() {
    ForEachWalker([](Walker& walker) { walker.MeshChanged(); });
}

void Crowd::Step(float seconds) {
    if (headCount == 0) return;
    ForEachWalker([seconds](Walker& walker) { walker.Plan(seconds); });
    // Equal steps, none above the limit: if that were 0.05, a frame of 0.12 would take three of
    // 0.04.
    const int steps = CeilToInt(seconds / LONGEST_STEP);
    for (int step = 0; step < steps; ++step) {
        ForEachWalker([](Walker& walker) { walker.Steer(); });
        agents.update(seconds / static_cast<float>(steps), nullptr);
    }
    ForEachWalker([seconds](Walker& walker) { walker.MoveObject(seconds); });
}

}  // namespace engine
