/*
 * Turns an obstacle component into the solid that meshes are cut with. The Carver lives while the
 * component is enabled and enters itself in NavigationSystem, whose step calls Follow and raises
 * carvingVersion when that returns true.
 */
#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/carver.h"
#include "engine/navigation/navigation_system.h"
#include "platform/fields.h"

namespace engine {

Carver::Carver(const NavObstacle& obstacle) : obstacle(obstacle), shape(CurrentShape()) {
    RunState<NavigationSystem>().carvers.emplace_back(this);
}

// No Follow will report this hole as gone, so the version rises here and makes the grounds cut
// again without it.
Carver::~Carver() { ++RunState<NavigationSystem>().carvingVersion; }

bool Carver::Follow() {
    if (!std::exchange(moved, false)) return false;
    const Solid now = CurrentShape();
    // A corner is compared as well as the centre, to notice turning and resizing. A thin box of
    // half length 5 turned by 10 degrees keeps its centre, but its corner shifts by about 0.87.
    const Vec3 corner = shape.center + shape.rotation * shape.halfSize + RIGHT * shape.radius;
    const Vec3 shift = glm::max(glm::abs(now.center - shape.center),
                                glm::abs(now.center + now.rotation * now.halfSize + RIGHT * now.radius - corner));
    const bool trembled = std::max(shift.x, shift.z) < 0.15f && shift.y < 0.5f;
    // While isNew is set, even a small shift counts. A trembling obstacle keeps its old shape, so
    // slow drift adds up until it passes the limit.
    if (!std::exchange(isNew, false) && trembled) return false;
    shape = now;
    return true;
}

Solid Carver::CurrentShape() const {
    const Object& object = obstacle.Owner();
    const Vec3 center = object.ToWorld(obstacle.center);
    const Vec3 halfSize = glm::abs(obstacle.size * object.WorldScale()) * 0.5f;
    if (obstacle.shape == NavObstacle::Shape::Box) return Solid::Box(center, halfSize, object.Rotation());
    return Solid::Capsule(center, {}, std::max(halfSize.x, halfSize.z), halfSize.y);
}

}  // namespace engine

namespace platform {

NavObstacle::NavObstacle() = default;
NavObstacle::~NavObstacle() = default;

void NavObstacle::Describe(Fields& f) {
    f("shape", shape);
    f("center", center);
    f("size", size);
}

void NavObstacle::Enabled() { carver = std::make_unique<engine::Carver>(*this); }
void NavObstacle::Disabled() { carver.reset(); }

void NavObstacle::Moved() {
    if (carver) carver->MarkMoved();
}

}  // namespace platform
