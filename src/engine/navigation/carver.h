#pragma once

#include "engine/physics/solid.h"
#include "platform/navigation.h"

namespace engine {

/// A `NavObstacle` for as long as it runs without a break.
class Carver final : public Tracked {
public:
    explicit Carver(const NavObstacle& obstacle);
    Carver(const Carver&) = delete;
    ~Carver() override;

    void MarkMoved() { moved = true; }
    /// Takes the obstacle's new place, unless it has only trembled. Says whether it did.
    bool Follow();
    /// In the world; a cylinder is given as a capsule.
    const Solid& Shape() const { return shape; }

private:
    Solid CurrentShape() const;

    const NavObstacle& obstacle;
    Solid shape;
    bool moved = true;  // what enables an obstacle often goes on to place it
    bool isNew = true;
};

}  // namespace engine
