/*
 * Implements the object tree, in which a parent owns its children and each object stores its
 * placement relative to its parent. World placement is cached: the local setters mark the object
 * and all below it as stale, and reading it recomputes it from the parent down. Changes of
 * structure, activity and lifetime are handed to the scene graph, which also calls the components.
 */
#include "platform/object.h"

#include <algorithm>
#include <glm/ext/quaternion_geometric.hpp>
#include <stdexcept>

#include "engine/scene/scene_graph.h"

namespace platform {

using engine::SceneGraph;
using engine::TheScene;

namespace {

/// Gives `fallback` on an axis where there is nothing to divide by.
Vec3 Divided(Vec3 value, Vec3 divisor, Vec3 fallback) {
    // Works axis by axis: 4 by 2 gives 2, while an axis with a divisor of 0 takes the fallback's
    // value.
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : fallback[axis];
    }
    return value;
}

}  // namespace

Object::Object(std::string_view name) : name(name) {}

Object::~Object() {
    // Children go first, while this object's own components still exist.
    children.clear();
    components.clear();
}

Ref<Object> Object::Create(std::string_view name, Ref<Object> parent) {
    return TheScene().Insert(SceneGraph::NewDormant(name), parent.Pointer());
}

// A parent without a name ends the path and is left out of it.
std::string Object::Path() const { return parent && !parent->name.empty() ? parent->Path() + '/' + name : name; }

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) TheScene().UpdateActivity(*this);
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (destroyed || newParent.Pointer() == parent) return;
    // An object inside itself would form a loop that no root owns. The test comes before anything
    // is changed.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    // Must be read before Reparent, since afterwards they would be worked out from the new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    TheScene().Reparent(*this, newParent.Pointer());
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the local scale stays as it was.
        SetLocalScale(parent ? Divided(scale, parent->WorldScale(), localScale) : scale);
    }
    // Comes last, so that components switched on or off by the move find the object in its final
    // place.
    TheScene().UpdateActivity(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    return *children[index];
}

std::vector<Ref<Object>> Object::Children() const {
    // A copy, so the caller may add, remove or reorder children while going through it.
    std::vector<Ref<Object>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(*child);
    return copy;
}

int Object::SiblingIndex() const {
    const auto& siblings = TheScene().SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (destroyed) return;
    auto& siblings = TheScene().SiblingsOf(*this);
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating shifts the objects in between by one and keeps their order: moving A to index 2 in
    // A B C D gives B C A D.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

// Resolves one part of the path and leaves the rest to the object found. The first child with the
// name is final: if the rest isn't found below it, later children of the same name are not tried.
Ref<Object> Object::Find(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    Object* next = first == ".." ? parent : first == "." ? const_cast<Object*>(this) : nullptr;
    for (const auto& child : children) {
        if (!next && child->name == first) next = child.get();
    }
    return next && first.size() < path.size() ? next->Find(path.substr(first.size() + 1)) : Ref<Object>(next);
}

void Object::Walk(Search search, const std::function<void(Object&)>& visit) const {
    visit(const_cast<Object&>(*this));
    // Goes by index and reads the size anew, because `visit` may add children. Those added at the
    // end are visited too.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (search == Search::All || children[i]->active) children[i]->Walk(search, visit);
    }
}

void Object::SetLocalPosition(Vec3 position) {
    // Setting the same value again neither marks anything stale nor calls Moved.
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Quat Object::Rotation() const {
    if (stale) Refresh();
    return worldRotation;
}

// Multiplies the scales axis by axis up to the root and takes no account of rotations between the
// levels.
Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // Normalized so that rounding errors don't build up when a rotation is repeatedly read, turned
    // and set.
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

// Undoes the placements from the root down: shift, then rotation, then scale. With a local
// position of 1 and a scale of 2, 7 becomes 3. An axis scaled to 0 gives 0, where inverting a
// matrix would fail.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = (parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition;
    if (localRotation == Quat() && localScale == Vec3(1)) return inParent;
    return Divided(Inverse(localRotation) * inParent, localScale, {});
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    SceneGraph::AddComponent(*this, std::move(component));
    TheScene().UpdateRunning(added);
}

void Object::MarkMoved() {
    // An object that is stale has stale descendants, because refreshing a child refreshes its
    // parent first, so the walk can end here. It also means that Moved is called once for several
    // changes until somebody reads the placement.
    if (std::exchange(stale, true)) return;
    for (const auto& component : components) {
        if (component->engineState.hearsMoves) component->Moved();
    }
    for (const auto& child : children) child->MarkMoved();
}

void Object::Refresh() const {
    worldMatrix = Placement(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        // Relies on the WorldMatrix call just before to have brought the parent's rotation up to
        // date.
        worldRotation = parent->worldRotation * localRotation;
    }
    stale = false;
    ++placementVersion;
}

void Destroy(Ref<Object> object, float delay) {
    if (object) TheScene().DestroyLater(*object, delay);
}

void Destroy(Ref<Component> component) {
    if (component) TheScene().DestroyLater(*component);
}

// The components hear of the end before this returns, but the memory stays until the scene
// finishes its destruction, so callers further up the stack can still hold the object.
void DestroyNow(Ref<Object> object) {
    if (object) TheScene().Retire(std::vector{object.Pointer()});
}

}  // namespace platform
