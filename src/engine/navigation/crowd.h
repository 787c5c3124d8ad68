#pragma once

#include <DetourCrowd.h>

#include <vector>

#include "platform/ref.h"

namespace engine {

class WalkableGround;
class Walker;
class WalkMesh;

/// The agents on one mesh. Those who lose their crowd look for another.
class Crowd final : public platform::Tracked {
public:
    Crowd(WalkableGround& ground, WalkMesh& mesh, int capacity);
    Crowd(const Crowd&) = delete;

    /// Gives the walker's slot, or -1 when the crowd is full.
    int Join(Walker& walker, const float* position, const dtCrowdAgentParams& params);
    void Leave(int slot);
    bool IsFull() const { return headCount == agents.getAgentCount(); }
    dtCrowdAgent& Agent(int slot) { return *agents.getEditableAgent(slot); }
    /// Null for a free slot.
    const Walker* WalkerIn(int slot) const { return walkers[slot]; }

    void MeshChanged();
    void Step(float seconds);

    WalkableGround& ground;
    const WalkMesh& mesh;

private:
    template <class Call>
    void ForEachWalker(const Call& call);

    dtCrowd agents;
    std::vector<Walker*> walkers;  // by slot
    int headCount = 0;
};

}  // namespace engine
