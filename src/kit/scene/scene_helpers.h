#pragma once

#include "kit/namespaces.h"

namespace TRAMELGameKit {

/// Leaves one of its children active, chosen at random.
class EnableRandomChild : public Component {
private:
    void Created() override;
};

/// A note for whoever edits the file.
class Comments : public Component {
public:
    void Describe(Fields& f) override;

    std::string developerComment = "Coucou";
};

enum class GizmosType { Sphere, Cube };

/// Says how a layout tool should mark an object that has no look of its own. The game draws nothing for it.
class Gizmos_ShowInSceneView : public Component {
public:
    void Describe(Fields& f) override;

    bool display = false;
    GizmosType type = GizmosType::Sphere;
    float size = 1;
    Color color;
};

}  // namespace TRAMELGameKit
