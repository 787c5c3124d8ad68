/*
 * Owns the object trees and decides when the components' methods are called. A change of activity
 * first spreads through the tree as flags and is then turned into Created and Enabled or Disabled
 * calls. Enabled components stand in one list per step, which Run goes through, and RunStarts has
 * to come before a component's first step. Destruction has two stages: retiring makes the last
 * calls and takes things out of the tree, and FinishDestruction frees them.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/system.h"

namespace engine {

namespace {

// In the order of the enum's values, because the same number also indexes the step lists, the
// places and the calls.
constexpr std::array STEPS{SceneGraph::Step::Physics, SceneGraph::Step::Frame, SceneGraph::Step::AfterFrame};

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    if (place == list.end()) return nullptr;
    std::unique_ptr<T> extracted = std::move(*place);
    list.erase(place);
    return extracted;
}

}  // namespace

SceneGraph& TheScene() { return RunState<SceneGraph>(); }

std::unique_ptr<Object> SceneGraph::NewDormant(std::string_view name) {
    return std::unique_ptr<Object>(new Object(name));
}

Object& SceneGraph::AddChild(Object& parent, std::unique_ptr<Object> child) {
    child->parent = &parent;
    // The new parent changes the world placement of the whole subtree, so cached values must not
    // survive.
    child->MarkMoved();
    return *parent.children.emplace_back(std::move(child));
}

void SceneGraph::AddComponent(Object& object, std::unique_ptr<Component> component) {
    component->host = &object;
    object.components.push_back(std::move(component));
}

Object& SceneGraph::Insert(std::unique_ptr<Object> tree, Object* parent) {
    tree->scene = activeScene;
    Object& object = parent ? AddChild(*parent, std::move(tree)) : *roots.emplace_back(std::move(tree));
    UpdateActivity(object);
    return object;
}

void SceneGraph::InsertScene(Object& holder, int scene) {
    Components changed;
    // All roots are moved before any component is called, so a Created method finds the complete
    // scene.
    for (auto& root : std::exchange(holder.children, {})) {
        root->parent = nullptr;
        root->scene = scene;
        SpreadActivity(*roots.emplace_back(std::move(root)), changed);
    }
    RunActivitySteps(changed);
}

void SceneGraph::Reparent(Object& object, Object* parent) {
    // Read while the object still has its old parent. As a root it is judged by its own `scene`
    // field.
    object.scene = SceneOf(object);
    std::unique_ptr<Object> owned = Detach(object);
    if (!owned) throw std::logic_error(object.name + " is not in the scene");
    if (parent) {
        AddChild(*parent, std::move(owned));
    } else {
        roots.emplace_back(std::move(owned))->MarkMoved();
    }
}

std::vector<std::unique_ptr<Object>>& SceneGraph::SiblingsOf(const Object& object) {
    return object.parent ? object.parent->children : roots;
}

std::unique_ptr<Object> SceneGraph::Detach(Object& object) {
    std::unique_ptr<Object> owned = Extract(SiblingsOf(object), object);
    object.parent = nullptr;
    return owned;
}

void SceneGraph::UpdateActivity(Object& object) {
    Components changed;
    SpreadActivity(object, changed);
    RunActivitySteps(changed);
}

// Sets flags and collects components without calling their Created, Enabled or Disabled, which
// could change the tree during the recursion.
void SceneGraph::SpreadActivity(Object& object, Components& changed) {
    const bool placed = object.parent ? object.parent->activeInScene : object.scene != NO_SCENE;
    const bool active = placed && object.active && !object.destroyed;
    // Children depend on this flag, so if it stays the same nothing below can change either.
    if (active == object.activeInScene) return;
    object.activeInScene = active;
    for (const auto& component : object.components) {
        // Routines end when the object becomes inactive. Switching off just the component goes
        // through UpdateRunning and leaves them running.
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : object.children) SpreadActivity(*child, changed);
}

void SceneGraph::RunActivitySteps(const Components& changed) {
    // Everything in the group is created before anything is enabled, so Enabled can count on its
    // neighbours. The pointers hold even if a call destroys one of them, since retired components
    // are kept until FinishDestruction.
    for (Component* component : changed) Create(*component);
    for (Component* component : changed) UpdateRunning(*component);
}

void SceneGraph::Create(Component& component) {
    auto& life = component.engineState;
    if (life.created || life.destroyed || !component.host->activeInScene) return;
    // Set before the call, so that a Created method which activates things can't cause a second
    // one.
    life.created = true;
    Guard(component.host, [&] { component.Created(); });
}

// Compares what should be with what was last announced, so calling it too often is harmless.
// Creating first guarantees Created before Enabled for a component that is attached or switched on
// later.
void SceneGraph::UpdateRunning(Component& component) {
    Create(component);
    auto& life = component.engineState;
    const bool running = component.IsRunning() && !life.destroyed;
    if (running == life.enabled) return;
    life.enabled = running;
    for (std::size_t i = 0; i < STEPS.size(); ++i) {
        if (running && life.hasStep[i]) {
            // The place is remembered so that Unlist needs no search.
            life.stepPlaces[i] = static_cast<int>(stepLists[i].size());
            stepLists[i].push_back(&component);
        } else {
            Unlist(component, STEPS[i]);
        }
    }
    // A component switched off and on before its start is queued twice. RunStarts skips the second
    // entry.
    if (running && !life.started) unstarted.emplace_back(component);
    Guard(component.host, [&] { running ? component.Enabled() : component.Disabled(); });
}

void SceneGraph::Unlist(Component& component, Step step) {
    const int list = static_cast<int>(step);
    const int place = std::exchange(component.engineState.stepPlaces[list], -1);
    // Leaves a gap instead of erasing, because Run may be going through this list and the other
    // components' places must stay right.
    if (place >= 0) stepLists[list][place] = nullptr;
}

void SceneGraph::DropStep(Component& component, Step step) {
    // Enabling the component again won't put it back on this list.
    component.engineState.hasStep[static_cast<int>(step)] = false;
    Unlist(component, step);
}

void SceneGraph::RunStarts() {
    // The size is read anew, so components enabled by a Started method are started in the same
    // pass. One that was disabled meanwhile is skipped and queued again when it is next enabled.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Pointer();
        if (!component || !component->engineState.enabled || component->engineState.started) continue;
        component->engineState.started = true;
        Guard(component->host, [&] { component->Started(); });
    }
    unstarted.clear();
}

void SceneGraph::Run(Step step) {
    static constexpr std::array CALLS{&Component::PhysicsStep, &Component::Frame, &Component::AfterFrame};
    const int index = static_cast<int>(step);
    Components& list = stepLists[index];
    // Closes the gaps before the pass starts and renumbers: A, gap, C becomes A, C, and C's place
    // goes from 2 to 1.
    if (std::erase(list, nullptr) > 0) {
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->engineState.stepPlaces[index] = static_cast<int>(i);
    }
    // Components listed during the pass wait for the next one, and those unlisted meanwhile show
    // up as null.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->engineState.started) Guard(component->host, [&] { (component->*CALLS[index])(); });
    }
}

void SceneGraph::AnnouncePause(bool paused) { Announce(&Component::ApplicationPaused, paused); }

void SceneGraph::AnnounceFocus(bool focused) { Announce(&Component::ApplicationFocused, focused); }

void SceneGraph::Announce(void (Component::*step)(bool), bool value) {
    // Collected first, since a listener may change the tree. Whether each is enabled is tested
    // just before its call, as an earlier listener may have switched it off.
    std::vector<Ref<Component>> listeners;
    for (const auto& root : roots) std::ranges::copy(root->GetAllInChildren<Component>(), back_inserter(listeners));
    for (const Ref<Component>& component : listeners) {
        if (component->engineState.enabled) Guard(component->host, [&] { ((*component).*step)(value); });
    }
}

void SceneGraph::DestroyLater(Object& object, float delay) {
    doomedObjects.push_back({object, TheClock().now + delay});
}

void SceneGraph::Retire(const std::vector<Object*>& trees) {
    Components components;
    for (Object* tree : trees) {
        // The whole of each tree is marked before any component is called, so a Destroyed method
        // sees its relatives as destroyed too, yet still in their places.
        tree->Walk(Search::All, [&](Object& object) {
            object.destroyed = true;
            object.activeInScene = false;
            for (const auto& component : object.components) components.push_back(component.get());
        });
    }
    Retire(components);
    for (Object* tree : trees) {
        // A tree listed twice is found only the first time, so it isn't retired again.
        if (auto owned = Detach(*tree)) retiredObjects.push_back(std::move(owned));
    }
}

void SceneGraph::Retire(const Components& components) {
    Components dying;
    for (Component* component : components) {
        // The flag makes sure a component dies once, even if it and its object are both destroyed.
        if (!std::exchange(component->engineState.destroyed, true)) dying.push_back(component);
    }
    // All are disabled before the first Destroyed call. One that was never created gets neither
    // call.
    for (Component* component : dying) UpdateRunning(*component);
    for (Component* component : dying) {
        if (component->engineState.created) Guard(component->host, [&] { component->Destroyed(); });
        component->StopAllRoutines();
    }
}

bool SceneGraph::RetireWhatIsDue() {
    std::vector<Object*> trees;
    std::erase_if(doomedObjects, [&](const Doomed& doomed) {
        if (doomed.time > TheClock().now + Clock::TOLERANCE) return false;
        if (doomed.object) trees.push_back(doomed.object.Pointer());
        return true;
    });
    // Taken out of the member first, so that requests made by the components' last calls land in a
    // fresh list for the next round.
    const std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        Retire(Components{component.Pointer()});
        // Taken from its object only after its last calls, which may still need its neighbours. It
        // is kept and not freed, as it may be further up the stack.
        if (auto owned = Extract(component->host->components, *component))
            retiredComponents.push_back(std::move(owned));
    }
    Retire(trees);
    // True asks for another round, because the calls made here may have doomed more.
    return !trees.empty() || !components.empty();
}

// Frees the retired objects and components, so it must not be called from within a component's
// method or while a step list is being run.
void SceneGraph::FinishDestruction() {
    while (RetireWhatIsDue()) continue;
    // Whatever was put under an object while it was being destroyed goes with it.
    for (std::size_t i = 0; i < retiredObjects.size(); ++i) Retire(std::vector{retiredObjects[i].get()});
    retiredComponents.clear();
    retiredObjects.clear();
}

void SceneGraph::DestroyEverything() {
    // Repeats because a Destroyed method may create new roots.
    do {
        for (const auto& root : roots) DestroyLater(*root, 0);
        FinishDestruction();
    } while (!roots.empty());
}

}  // namespace engine
