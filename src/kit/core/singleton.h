#pragma once

#include "kit/namespaces.h"

namespace TRAMELGameKit {

/// The base of the scene's managers: the first one created is `Instance()`, and a later one destroys its component.
/// A manager with creation or destruction work of its own runs the base step first.
template <class T>
class Singleton : public Component {
public:
    /// Empty while there is none.
    static Ref<T> Instance() { return _instance; }

protected:
    void Created() override {
        if (_instance && !IsInstance()) {
            Destroy(this);
        } else {
            _instance = static_cast<T*>(this);
        }
    }

    void Destroyed() override {
        if (IsInstance()) _instance = nullptr;
    }

    /// False for a duplicate.
    bool IsInstance() const { return _instance.GetHandle() == GetHandle(); }

private:
    static inline Ref<T> _instance;
};

}  // namespace TRAMELGameKit
