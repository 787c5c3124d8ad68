/*
 * Ties a RigidBody to a Bullet body. BeforeStep brings the Bullet side up to date: colliders
 * become pieces, the pieces become one compound shape, then placement, settings and gathered
 * torque follow. MoveObject writes Bullet's placement back to the object. Both directions go
 * through massCenter, because Bullet places a body by its center of mass and the object by its own
 * origin, and both record the result in `placed`.
 */
#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/physics/settings.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

btVector3 Freedom(Axes frozen) {
    const auto along = [frozen](Axes axis) { return static_cast<int>(frozen) & static_cast<int>(axis) ? 0.0f : 1.0f; };
    return {along(Axes::X), along(Axes::Y), along(Axes::Z)};
}

Solid PlacementOf(const Object& object) { return {object.Position(), object.Rotation()}; }

}  // namespace

DynamicBody::DynamicBody(RigidBody& owner) : owner(owner), body(1, nullptr, &compound, {1, 1, 1}) {
    // The pointer is stored without its type, so it has to be read back as the same base,
    // Simulated.
    body.setUserPointer(static_cast<Simulated*>(this));
    body.setSleepingThresholds(physics_settings::SLEEP_SPEED, physics_settings::SLEEP_SPEED);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    RunningSimulation().Add(*this);
}

DynamicBody::~DynamicBody() { RunningSimulation().Remove(*this); }

void DynamicBody::BeforeStep(ColliderIndex& colliders) {
    std::vector<Piece> found = FindPieces(colliders);
    // Pieces are compared as seen from the object, so moving the object as a whole does not
    // rebuild the shape.
    reshaped = !body.isInWorld() || !std::ranges::equal(found, pieces, [](const Piece& a, const Piece& b) {
        return a.proxy.GetHandle() == b.proxy.GetHandle() && a.solid.IsAlmost(b.solid);
    });
    if (reshaped) Reshape(std::move(found));
    // True when something other than MoveObject has moved the object since.
    if (!PlacementOf(owner.Owner()).IsAlmost(placed)) TakePlacement();
    ApplySettings();
    // Comes after ApplySettings, because Bullet turns the impulse into spin with the inertia set
    // there.
    body.applyTorqueImpulse(ToBullet(std::exchange(angularImpulse, {})));
    startVelocity = FromBullet(body.getLinearVelocity());
}

std::vector<DynamicBody::Piece> DynamicBody::FindPieces(ColliderIndex& colliders) const {
    const Object& object = owner.Owner();
    std::vector<Piece> found;
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        // A collider under another body further down belongs to that body.
        if (collider->isTrigger || collider->AttachedBody().Pointer() != &owner) continue;
        if (const Ref<ColliderProxy> proxy = colliders.ProxyOf(*collider)) {
            found.push_back({proxy, proxy->solid.SeenFrom(object.Position(), object.Rotation())});
        }
    }
    return found;
}

void DynamicBody::Reshape(std::vector<Piece> newPieces) {
    btDynamicsWorld& world = RunningSimulation().World();
    // Bullet keeps the layer bits given when a body is added, and the pairs found for its old
    // shape, so the body is taken out and added again.
    if (body.isInWorld()) world.removeRigidBody(&body);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
    // Adding a child only widens the compound's box, so it has to be reset while there are none.
    compound.recalculateLocalAabb();
    pieces = std::move(newPieces);

    massCenter = {};
    // A plain mean, whatever the sizes: pieces at x 0 and 2 give 1, and then sit at -1 and 1 in
    // the compound. Without pieces it stays at the object's origin.
    for (const Piece& piece : pieces) massCenter += piece.solid.center / static_cast<float>(pieces.size());
    LayerMask layers, touches;
    for (Piece& piece : pieces) {
        piece.shape = MakeShape(piece.solid);
        compound.addChildShape(ToBullet(piece.solid.center - massCenter, piece.solid.rotation), piece.shape.get());
        layers.bits |= LayerMask(piece.proxy->GetLayer()).bits;
        touches.bits |= piece.proxy->collider.touches.bits;
    }
    TakePlacement();
    world.addRigidBody(&body, static_cast<int>(layers.bits), static_cast<int>(touches.bits));
}

void DynamicBody::ApplySettings() {
    // Bullet takes a mass of 0 to mean a body that cannot move.
    const float mass = std::max(owner.mass, 0.0001f);
    btVector3 inertia(mass, mass, mass);
    if (!pieces.empty()) compound.calculateLocalInertia(mass, inertia);
    body.setLinearFactor(Freedom(owner.frozenPosition));
    body.setAngularFactor(Freedom(owner.frozenRotation));
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    body.setGravity(ToBullet(owner.usesGravity ? Physics::GRAVITY : Vec3()));
    // Bullet keeps (1 - damping)^t of the speed after t seconds, so a drag of 1 leaves e^-1, about
    // 37%, after one second, whatever the step.
    body.setDamping(1 - std::exp(-owner.drag), 1 - std::exp(-owner.angularDrag));
    body.setFriction(owner.friction);
    body.setRestitution(owner.bounciness);
}

void DynamicBody::TakePlacement() {
    placed = PlacementOf(owner.Owner());
    body.setCenterOfMassTransform(ToBullet(placed.center + placed.rotation * massCenter, placed.rotation));
    body.activate();
}

void DynamicBody::MoveObject() {
    Object& object = owner.Owner();
    const Quat rotation = FromBullet(body.getOrientation());
    const Solid now{FromBullet(body.getCenterOfMassPosition()) - rotation * massCenter, rotation};
    if (!body.isActive() && PlacementOf(object).IsAlmost(now)) return;
    object.SetPosition(now.center);
    object.SetRotation(now.rotation);
    // Without this the next BeforeStep would take the move for one from outside and wake the body.
    placed = now;
}

BoundingBox DynamicBody::Bounds() const {
    // Starting from a point gives a body without pieces bounds as well.
    BoundingBox bounds{placed.center, placed.center};
    for (const Piece& piece : pieces) bounds = Union(bounds, piece.proxy->bounds);
    return bounds;
}

Ref<ColliderProxy> DynamicBody::ColliderOf(int piece) const {
    // An index outside the list, such as -1, gives the nearest piece instead.
    return pieces.empty() ? nullptr : pieces[std::clamp(piece, 0, static_cast<int>(pieces.size()) - 1)].proxy;
}

}  // namespace engine
