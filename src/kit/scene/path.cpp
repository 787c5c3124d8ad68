/*
 * Collects the waypoints under its object once, at creation, and answers which one comes next.
 */
#include "kit/scene/path.h"

#include <algorithm>

#include "platform/fields.h"

namespace TRAMELGameKit {

void PathNode::Describe(Fields& f) { f("waitingTime", waitingTime).AtLeast(0); }

void Path::Describe(Fields& f) {
    f("endOfPathInstruction", endOfPathInstruction);
    f("firstNode", firstNode).Optional();
}

void Path::Created() {
    for (const auto& child : Owner().ChildList()) nodes.push_back(child->Get<PathNode>());
}

// An empty firstNode falls back to the front of the list, which is the other end after a reversal.
Ref<PathNode> Path::GetFirstPathNode() const { return firstNode || nodes.empty() ? firstNode : nodes.front(); }

Ref<PathNode> Path::NextPathNode(Ref<PathNode> current) {
    if (nodes.empty()) return {};
    const auto place = std::ranges::find(nodes, current);
    if (place == nodes.end()) return nodes.front();
    if (place + 1 != nodes.end()) return place[1];
    if (endOfPathInstruction == EndOfPathInstruction::Loop || nodes.size() == 1) return nodes.front();
    // At the end of A, B, C the list turns into C, B, A, and the next node is B. A single node
    // never gets here, as it has no index 1.
    std::ranges::reverse(nodes);
    return nodes[1];
}

}  // namespace TRAMELGameKit
