#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/asset.h"
#include "platform/component.h"

namespace platform {

/// The component and asset classes that files may name. Each module adds its own in one function.
class Types {
public:
    using Factory = Tracked* (*)();

    /// Under their class names, without namespaces.
    template <class... T>
    void Add() {
        (Register(typeid(T), {}, &Make<T>), ...);
    }
    /// For the second of two classes with one name.
    template <class T>
    void AddAs(std::string_view name) {
        Register(typeid(T), name, &Make<T>);
    }
    /// The asset class for files with an extension such as ".svg"; see `Asset::Decode`.
    template <class T>
    void AddFile(std::string_view extension) {
        AddAs<T>(extension);
    }

    /// Null when there is none.
    Factory Find(std::string_view name) const;
    Factory Find(const std::type_info& type) const;

private:
    template <class T>
    static Tracked* Make() {
        return new T;
    }
    void Register(const std::type_info& type, std::string_view name, Factory factory);

    std::map<std::string, Factory, std::less<>> byName;
    std::map<std::type_index, Factory> byType;
};

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace platform
