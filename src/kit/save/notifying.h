#pragma once

#include <cmath>
#include <string_view>

#include "kit/namespaces.h"

namespace TRAMELGameKit {

/// The base of a record that announces changes of its properties. A copy has no listeners.
template <class Record>
class Notifying {
public:
    Notifying() = default;
    Notifying(const Notifying&) {}
    Notifying& operator=(const Notifying&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    /// The record, and the name of the property, which already has its new value.
    Event<Record&, std::string_view> PropertyChanged;

    void OnPropertyChanged(std::string_view propertyName) {
        PropertyChanged(static_cast<Record&>(*this), propertyName);
    }

    /// Whether the value was new.
    template <class T>
    bool SetField(T& field, T value, std::string_view propertyName) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(field) && std::isnan(value)) return false;
        }
        if (field == value) return false;
        field = value;
        OnPropertyChanged(propertyName);
        return true;
    }
};

}  // namespace TRAMELGameKit
