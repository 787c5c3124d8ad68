#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/component.h"

namespace engine {

using namespace platform;

/// Owns the objects, and takes their components through their lives.
/// Nothing is freed before the end of the frame, so plain pointers stay good while game code runs.
class SceneGraph {
public:
    enum class Step { Physics, Frame, AfterFrame };

    /// Scene numbers. A tree in `NO_SCENE` is dormant: it can be built and read, and no step runs in it.
    static constexpr int NO_SCENE = 0, EVERY_SCENE = -1, FIRST_SCENE = 1;

    static std::unique_ptr<Object> NewDormant(std::string_view name);
    static Object& AddChild(Object& parent, std::unique_ptr<Object> child);
    static void AddComponent(Object& object, std::unique_ptr<Component> component);
    static void RunLoaded(Component& component) { component.Loaded(); }

    /// Brings a dormant tree to life, under `parent` or as a root of the active scene.
    Object& Insert(std::unique_ptr<Object> tree, Object* parent);
    /// Brings the children of a dormant holder to life together, as the roots of a scene.
    void InsertScene(Object& holder, int scene);
    void Reparent(Object& object, Object* parent);
    static void SetScene(Object& root, int scene) { root.scene = scene; }
    static int SceneOf(const Object& object) { return object.parent ? SceneOf(*object.parent) : object.scene; }
    std::vector<std::unique_ptr<Object>>& SiblingsOf(const Object& object);
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots; }

    /// Runs the steps that follow from a change of the object's switch or parent.
    void UpdateActivity(Object& object);
    /// Runs the steps that follow from a change of the component's switch.
    void UpdateRunning(Component& component);
    /// The component has no such step, and is not visited for it again.
    void DropStep(Component& component, Step step);

    void RunStarts();
    void Run(Step step);
    void AnnouncePause(bool paused);
    void AnnounceFocus(bool focused);

    void DestroyLater(Object& object, float delay);
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    /// Runs the disable steps of all these trees, then their destruction steps, and takes them out of the scene.
    void Retire(const std::vector<Object*>& trees);
    void FinishDestruction();
    void DestroyEverything();

    int activeScene = FIRST_SCENE;

private:
    using Components = std::vector<Component*>;

    struct Doomed {
        Ref<Object> object;
        double time;
    };

    static void SpreadActivity(Object& object, Components& changed);
    void RunActivitySteps(const Components& changed);
    static void Create(Component& component);
    void Retire(const Components& components);
    void Unlist(Component& component, Step step);
    void Announce(void (Component::*step)(bool), bool value);
    std::unique_ptr<Object> Detach(Object& object);
    bool RetireWhatIsDue();

    std::vector<std::unique_ptr<Object>> roots;
    std::array<Components, 3> stepLists;  // with holes where components have left
    std::vector<Ref<Component>> unstarted;
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> retiredObjects;
    std::vector<std::unique_ptr<Component>> retiredComponents;
};

SceneGraph& TheScene();

}  // namespace engine
