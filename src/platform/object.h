#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layer.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace engine {
class SceneGraph;
}

namespace platform {

class Component;

/// Whether a search through children also looks at inactive ones. The object asked is always looked at.
enum class Search { Active, All };
/// What stays the same when an object changes parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A node of the scene: a name, a placement, children and components. The scene owns it.
class Object final : public Tracked {
public:
    /// A new, empty and active object, at the root of the scene without a parent.
    static Ref<Object> Create(std::string_view name, Ref<Object> parent = {});
    Object(const Object&) = delete;
    ~Object() override;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    /// "Town/Slot/Finish"
    std::string Path() const;

    /// The object's own switch.
    bool IsActive() const { return active; }
    /// Active, with every ancestor.
    bool IsActiveInScene() const { return activeInScene; }
    /// Runs the creation, enable and disable steps at once.
    void SetActive(bool value);

    Ref<Object> Parent() const { return parent; }
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPlacement);
    bool IsWithin(const Object& ancestor) const;  // itself included
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when out of range.
    Ref<Object> Child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// For walks that change nothing.
    const std::vector<std::unique_ptr<Object>>& ChildList() const { return children; }
    int SiblingIndex() const;
    /// Clamped. Later siblings are drawn in front on a canvas.
    void SetSiblingIndex(int index);
    /// By a path of names such as "Body/Model"; ".." is the parent. Empty when there is none.
    Ref<Object> Find(std::string_view path) const;
    /// This object and its descendants, parents first. `visit` must not move or destroy any.
    void Walk(Search search, const std::function<void(Object&)>& visit) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the local scales up to the root.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void LookAt(Vec3 point, Vec3 up = UP) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis whose scale is 0 gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (stale) Refresh();
        return worldMatrix;
    }
    /// Differs after every change of the world placement.
    std::uint32_t PlacementVersion() const {
        if (stale) Refresh();
        return placementVersion;
    }

    /// The first component that is a `T`, which may be an interface. These need platform/component.h.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// On this object or a descendant.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const;
    /// On this object or an ancestor.
    template <class T>
    Ref<T> GetInParents() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// A component with its defaults. On an active object its creation and enable steps run at once.
    template <class T>
    Ref<T> Add() {
        const Ref<T> component = new T;
        Attach(std::unique_ptr<Component>(component.Pointer()));
        return component;
    }

private:
    friend class engine::SceneGraph;
    explicit Object(std::string_view name);

    void Attach(std::unique_ptr<Component> component);
    void MarkMoved();
    void Refresh() const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInScene = false;
    bool destroyed = false;
    int scene = 0;  // of a root

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable bool stale = true;
    mutable std::uint32_t placementVersion = 0;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
};

/// Takes effect at the end of the frame, or of the frame in which `delay` seconds of game time have passed.
/// An empty reference is ignored.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component);
/// Runs the disable and destruction steps and takes the object out of the tree at once. References to it still empty
/// at the end of the frame, so that code that is running in it can finish.
void DestroyNow(Ref<Object> object);

template <class T>
Ref<T> Object::GetInChildren(Search search) const {
    if (const Ref<T> own = Get<T>()) return own;
    for (const auto& child : children) {
        if (search == Search::Active && !child->active) continue;
        if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Search search) const {
    std::vector<Ref<T>> all;
    Walk(search, [&all](Object& object) {
        for (const Ref<T>& found : object.GetAll<T>()) all.push_back(found);
    });
    return all;
}

template <class T>
Ref<T> Object::GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
}

}  // namespace platform
