#pragma once

#include "kit/namespaces.h"

namespace TRAMELGameKit {

/// The base of the scene's managers: the first one created is `Instance()`, and a later one destroys its component.
/// A manager with creation or destruction work of its own runs the base step first. A component that is not a `T` may
/// take `T`'s slot as well; while it holds the slot, `Instance()` is empty.
template <class T>
class Singleton : public Component {
public:
    /// Empty while there is none.
    static Ref<T> Instance() { return _instance; }

protected:
    void Created() override {
        if (holder && !IsInstance()) {
            Destroy(this);
        } else {
            holder = this;
            _instance = dynamic_cast<T*>(this);
        }
    }

    void Destroyed() override {
        if (!IsInstance()) return;
        holder = nullptr;
        _instance = nullptr;
    }

    /// False for a duplicate.
    bool IsInstance() const { return holder.GetHandle() == GetHandle(); }

private:
    static inline Ref<Component> holder;  // the registered component, a `T` or not
    static inline Ref<T> _instance;
};

}  // namespace TRAMELGameKit
