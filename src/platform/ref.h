#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace platform {

/// A slot of the table of living things, and the generation that lived there. Generations are never used twice.
struct Handle {
    std::uint32_t generation = 0;
    std::uint32_t slot = 0;

    bool IsAlive() const { return generation != 0 && living[slot] == generation; }
    auto operator<=>(const Handle&) const = default;  // in order of creation

private:
    friend class Tracked;
    static inline const std::uint32_t* living = nullptr;
};

/// The base of whatever a `Ref` can point to or an `Event` can call: objects, components, assets, and any plain class
/// that wants the same safety. A copy is a new thing.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked();

    Handle GetHandle() const { return handle; }

private:
    Handle handle;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be only declared, except where a `Ref` is made from a pointer or converted.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// For an interface that a tracked thing implements.
    Ref(T* pointer, Handle handle) : pointer(pointer), handle(handle) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : pointer(target), handle(target ? target->GetHandle() : Handle()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : Ref(&target) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : pointer(other.Pointer()), handle(other.GetHandle()) {}

    explicit operator bool() const { return handle.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle.IsAlive()) ThrowEmptyRef(typeid(T*));
        return pointer;
    }

    /// Null when empty. Not to be kept.
    T* Pointer() const { return handle.IsAlive() ? pointer : nullptr; }
    Handle GetHandle() const { return handle; }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Pointer());
        return cast ? Ref<U>(cast, handle) : Ref<U>();
    }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }
    /// In order of creation, and unchanged by destruction, so that a `Ref` can key a map.
    friend std::weak_ordering operator<=>(const Ref& a, const Ref& b) { return a.handle <=> b.handle; }

private:
    T* pointer = nullptr;
    Handle handle;
};

}  // namespace platform
