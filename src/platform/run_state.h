#pragma once

#include <memory>

namespace platform {

namespace detail {
void AtRunEnd(void (*cleanUp)());
}

/// The one `T` of this run of the game, made at first use. Class-wide state lives here rather than in a static, so that
/// a second run in one process (a test, a playtest's restart) starts clean. A static `Ref` or `Event` needs no such
/// care. It is destroyed after the scene, the latest made first.
template <class T>
T& RunState() {
    static T* state = nullptr;
    if (!state) {
        state = new T();
        detail::AtRunEnd([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}

namespace detail {
template <class Interface>
struct ServiceSlot {
    std::unique_ptr<Interface> provider;
};
}  // namespace detail

/// What answers for an interface to the outside: the one provided, else the engine's `Interface::MakeDefault()`.
template <class Interface>
Interface& Service() {
    auto& provider = RunState<detail::ServiceSlot<Interface>>().provider;
    if (!provider) provider = Interface::MakeDefault();
    return *provider;
}

/// Puts a new `Provider` behind the interface for the rest of the run.
template <class Interface, class Provider, class... Args>
Provider& Provide(Args&&... args) {
    auto provider = std::make_unique<Provider>(std::forward<Args>(args)...);
    Provider& result = *provider;
    RunState<detail::ServiceSlot<Interface>>().provider = std::move(provider);
    return result;
}

}  // namespace platform
