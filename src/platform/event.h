#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ref.h"

namespace platform {

using Action = std::function<void()>;

/// The part of `Event` that does not depend on its arguments.
class ListenerList {
public:
    using Call = std::function<void(void* const* arguments)>;
    using MethodId = std::array<char, 2 * sizeof(void*)>;

    /// An empty `target` lives for ever; a zero `method` equals no other.
    void Add(Handle target, MethodId method, Call call);
    void Remove(Handle target, MethodId method);
    void RemoveAll(Handle target);
    void Clear();
    bool IsEmpty() const;
    void Raise(void* const* arguments) const;

    template <class Method>
    static MethodId IdOf(Method method) {
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof method);
        return id;
    }

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void RemoveIf(const std::function<bool(const Listener&)>& unwanted);

    std::shared_ptr<Listeners> listeners;  // shared with the raises under way, and copied before it changes
};

/// Calls its listeners in the order they were added, skipping those whose target is gone. It may be changed while it
/// is raised: a removed listener is not called, an added one waits for the next raise.
/// A listener takes the event's arguments, or none.
template <class... Args>
class Event {
public:
    /// Adding the same target and method again changes nothing.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T* target, Method method) {
        listeners.Add(target->GetHandle(), ListenerList::IdOf(method), Erase(std::bind_front(method, target)));
    }
    template <class Method>
    void Remove(const Tracked* target, Method method) {
        listeners.Remove(target->GetHandle(), ListenerList::IdOf(method));
    }

    /// A closure, called for as long as `owner` lives. `RemoveAll(owner)` takes it off.
    template <class Closure>
    requires(!std::is_member_function_pointer_v<Closure>) void Add(const Tracked* owner, Closure closure) {
        listeners.Add(owner->GetHandle(), {}, Erase(std::move(closure)));
    }
    void RemoveAll(const Tracked* owner) { listeners.RemoveAll(owner->GetHandle()); }

    void Add(void (*function)(Args...)) { listeners.Add({}, ListenerList::IdOf(function), Erase(function)); }
    void Remove(void (*function)(Args...)) { listeners.Remove({}, ListenerList::IdOf(function)); }

    void Clear() { listeners.Clear(); }
    bool HasListeners() const { return !listeners.IsEmpty(); }

    void operator()(Args... args) const { Raise(listeners, args...); }

protected:
    static void Raise(const ListenerList& list, Args&... args) {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        list.Raise(arguments);
    }

private:
    template <class F>
    static ListenerList::Call Erase(F function) {
        return [function = std::move(function)](void* const* arguments) mutable {
            Unpack(function, arguments, std::index_sequence_for<Args...>());
        };
    }

    template <class F, std::size_t... I>
    static void Unpack(F& function, [[maybe_unused]] void* const* arguments, std::index_sequence<I...>) {
        if constexpr (std::is_invocable_v<F&, Args&...>) {
            function(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
        } else {
            function();
        }
    }

    ListenerList listeners;
};

/// An event whose first listeners are named in a template or scene (see `Methods`). `Clear` leaves those alone.
template <class... Args>
class BindableEvent : public Event<Args...> {
public:
    void operator()(Args... args) const {
        this->Raise(bound, args...);
        Event<Args...>::operator()(args...);
    }

    ListenerList bound;
};

}  // namespace platform
