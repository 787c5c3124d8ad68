#pragma once

#include <vector>

#include "kit/namespaces.h"

namespace TRAMELGameKit {

enum class EndOfPathInstruction { Loop, Reverse };

class PathNode : public Component {
public:
    void Describe(Fields& f) override;

    float waitingTime = 0.5f;
};

/// A round of waypoints: its children, in order. In a file it is "TRAMELGameKit.Path".
class Path : public Component {
public:
    void Describe(Fields& f) override;

    Ref<PathNode> GetFirstPathNode() const;
    /// The first node, for one that is not on the path. Turning back at the end reverses the path for everyone.
    Ref<PathNode> NextPathNode(Ref<PathNode> current);

private:
    void Created() override;

    EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Reverse;
    Ref<PathNode> firstNode;
    std::vector<Ref<PathNode>> nodes;
};

}  // namespace TRAMELGameKit
