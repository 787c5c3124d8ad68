#pragma once

#include "kit/core/singleton.h"

namespace platform {
class NavSurface;
}

namespace Vostrel {

/// Rebuilds one walkable surface in the background, one rebuild at a time.
class NavMeshManager : public Singleton<NavMeshManager> {
public:
    /// Requests made during a rebuild lead to one more after it.
    void BuildNavMesh();
    bool Baking() const { return static_cast<bool>(bakingSurface); }

    Ref<NavSurface> surface;

private:
    void Frame() override;

    bool dirty = false;
    Ref<NavSurface> bakingSurface;  // a surface that is destroyed never finishes
};

/// Hands the surface on its object to the `NavMeshManager`.
class Path : public Component {
private:
    void Started() override;
};

class PathDir : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Object> Direction;
};

}  // namespace Vostrel
