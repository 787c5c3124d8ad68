/*
 * Passes the component's calls on to a Walker that exists only between Enabled and Disabled.
 * Without one, queries give empty results, and Destination gives the owner's own position.
 * SetDestination and AreasAhead go through IsOnMesh first, because the walker needs a place in a
 * crowd before it can use them.
 */
#include "engine/navigation/walker.h"
#include "platform/fields.h"

namespace platform {

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& f) {
    f("speed", speed).AtLeast(0);
    f("acceleration", acceleration).Above(0);
    f("turnRate", turnRate).AtLeast(0);
    f("stoppingDistance", stoppingDistance).AtLeast(0);
    f("radius", radius).Above(0);
}

void NavAgent::Enabled() { walker = std::make_unique<engine::Walker>(*this); }

void NavAgent::Disabled() {
    walker.reset();
    stopped = false;
}

// Not a mere query: Settle may join a crowd, and that can bake a mesh that was put off.
bool NavAgent::IsOnMesh() const { return walker && walker->Settle(); }

bool NavAgent::Warp(Vec3 position) {
    if (!walker || !walker->PlaceAt(position)) return false;
    // PlaceAt keeps an old destination, so it is dropped here. Zero seconds then move the object
    // without turning it.
    walker->ClearPath();
    walker->MoveObject(0);
    return true;
}

Vec3 NavAgent::Velocity() const { return walker ? walker->Velocity() : Vec3(); }

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsOnMesh()) return false;
    walker->SetDestination(destination);
    return true;
}

Vec3 NavAgent::Destination() const { return walker ? walker->Destination() : Owner().Position(); }

void NavAgent::ClearPath() {
    if (walker) walker->ClearPath();
}

bool NavAgent::IsPathPending() const { return walker && walker->IsPending(); }
PathStatus NavAgent::Status() const { return walker ? walker->Status() : PathStatus::None; }
AreaMask NavAgent::AreasAhead(float distance) const { return IsOnMesh() ? walker->AreasAhead(distance) : 0; }

}  // namespace platform
