/*
 * Looks up factories by class name or by type. Register fills both maps together, and a lookup
 * never adds an entry.
 */
#include "platform/types.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

Types::Factory Types::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

Types::Factory Types::Find(const std::type_info& type) const {
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

void Types::Register(const std::type_info& type, std::string_view name, Factory factory) {
    const auto entry = byName.emplace(name.empty() ? TypeName(type) : std::string(name), factory).first;
    // emplace keeps an existing entry, so repeating a registration passes, while a different
    // factory under the same name throws before byType changes.
    if (entry->second != factory) throw std::logic_error("two classes are registered as " + entry->first);
    byType[type] = factory;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searches back from the first '<', so a::Box<b::C> gives Box<b::C>. Without a colon, npos + 1
    // is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace platform
