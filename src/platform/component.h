#pragma once

#include <array>
#include <string_view>

#include "platform/event.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {

class Fields;
class Methods;

/// A piece of behaviour on a scene object. The engine calls the steps below; an exception that leaves one is logged
/// with the object's path, and play goes on.
class Component : public Tracked {
public:
    /// The fields that a template or scene may set.
    virtual void Describe(Fields&) {}
    /// The methods that a template's or scene's events may call.
    virtual void Expose(Methods&) {}

    Object& Owner() const { return *host; }
    template <class T>
    Ref<T> Get() const {
        return host->Get<T>();
    }

    /// The component's own switch: "on" in a file, true by default.
    bool IsOn() const { return switchedOn; }
    void SetOn(bool on);
    /// Switched on, on an object that is active in the scene.
    bool IsRunning() const { return switchedOn && host->IsActiveInScene(); }

    /// Runs the first step at once. The routine ends when the object is deactivated or the component destroyed, not
    /// when the component is switched off. On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// Calls `action` after that much game time, as a routine.
    RoutineHandle After(float seconds, Action action, std::string_view name = {});
    RoutineHandle AfterReal(float seconds, Action action, std::string_view name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

private:
    /// Every field of every object of the template or scene is set. Runs for inactive objects too, and before any
    /// creation step. Throwing refuses the template.
    virtual void Loaded() {}
    /// The first time the object is active, even when the component is off. When several objects become active
    /// together, all their creation steps run, in file order, before the first enable step.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first frame step.
    virtual void Started() {}
    virtual void PhysicsStep();
    virtual void Frame();
    virtual void AfterFrame();
    virtual void Disabled() {}
    /// Only after `Created`. Everything destroyed together is still whole.
    virtual void Destroyed() {}
    virtual void ApplicationPaused(bool /*paused*/) {}
    virtual void ApplicationFocused(bool /*focused*/) {}
    /// The object or an ancestor has moved since its world placement was last read. It must not read it from here.
    virtual void Moved();

    friend class engine::SceneGraph;
    friend class Object;

    struct Life {
        bool created = false, enabled = false, started = false, destroyed = false, hearsMoves = true;
        std::array<int, 3> stepPlaces{-1, -1, -1};
        std::array<bool, 3> hasStep{true, true, true};  // until the base's empty step is reached
    };

    Object* host = nullptr;
    bool switchedOn = true;
    Life engineState;
    std::vector<std::weak_ptr<RoutineHandle::Run>> hostedRoutines;
};

template <class T>
Ref<T> Object::Get() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return {found, component->GetHandle()};
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->GetHandle());
    }
    return all;
}

}  // namespace platform
