/*
 * Keeps the listeners of an event and calls them, even while the list is being changed. Raise
 * walks a snapshot of the list; a change made meanwhile goes to a copy. Both lists share the
 * Listener objects, so the removed flag reaches a raise under way.
 */
#include "platform/event.h"

#include <algorithm>

namespace platform {

struct ListenerList::Listener {
    Handle target;
    MethodId method;
    Call call;
    bool removed = false;

    bool IsGone() const { return removed || (target != Handle() && !target.IsAlive()); }
    bool Is(Handle otherTarget, MethodId otherMethod) const {
        // Closures are added with a zero id, so they are never taken for duplicates and Remove
        // can't find them; RemoveAll can.
        constexpr MethodId NO_METHOD{};
        return target == otherTarget && method == otherMethod && method != NO_METHOD;
    }
};

void ListenerList::Add(Handle target, MethodId method, Call call) {
    // Besides dropping dead listeners, this makes sure that the list exists before it is
    // dereferenced below.
    RemoveIf(&Listener::IsGone);
    if (std::ranges::any_of(*listeners, [&](const auto& listener) { return listener->Is(target, method); })) return;
    listeners->push_back(std::make_shared<Listener>(Listener{target, method, std::move(call)}));
}

void ListenerList::Remove(Handle target, MethodId method) {
    RemoveIf([&](const Listener& listener) { return listener.Is(target, method); });
}

void ListenerList::RemoveAll(Handle target) {
    RemoveIf([&](const Listener& listener) { return listener.target == target; });
}

void ListenerList::Clear() {
    if (listeners) RemoveIf([](const Listener&) { return true; });
}

bool ListenerList::IsEmpty() const { return !listeners || std::ranges::all_of(*listeners, &Listener::IsGone); }

void ListenerList::Raise(void* const* arguments) const {
    const std::shared_ptr<const Listeners> snapshot = listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
        // Asked just before each call, since an earlier listener may have removed this one or
        // ended its target.
        if (!listener->IsGone()) listener->call(arguments);
    }
}

void ListenerList::RemoveIf(const std::function<bool(const Listener&)>& unwanted) {
    // A count of 0 means no list yet; above 1, a raise or another ListenerList shares it.
    if (listeners.use_count() != 1) listeners = std::make_shared<Listeners>(listeners ? *listeners : Listeners());
    std::erase_if(*listeners, [&](const auto& listener) { return listener->removed = unwanted(*listener); });
}

}  // namespace platform
