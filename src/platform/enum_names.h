#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace platform {

/// Enumerators of an `enum class` are known by name when their values lie in this range.
inline constexpr int FIRST_NAMED_VALUE = -1;
inline constexpr int NAMED_VALUE_COUNT = 42;

namespace detail {

/// The compiler's name for this function ends in "Type::Name]" for an enumerator and in "(Type)7]" otherwise.
template <auto value>
constexpr auto EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(text.ends_with("_]") ? 2 : 1);
    const auto cut = text.find_last_of(":) ");
    return text[cut] == ':' ? text.substr(cut + 1) : std::string_view();
}

template <class E, int... I>
constexpr auto EnumeratorNames(std::integer_sequence<int, I...>) {
    return std::array{EnumeratorName<static_cast<E>(I + FIRST_NAMED_VALUE)>()...};
}

}  // namespace detail

/// The name of each value from `FIRST_NAMED_VALUE` on, empty where there is none. A trailing underscore is dropped.
template <class E>
std::span<const std::string_view> EnumNames() {
    static constexpr auto names = detail::EnumeratorNames<E>(std::make_integer_sequence<int, NAMED_VALUE_COUNT>());
    return names;
}

/// Empty for a value that has no name.
template <class E>
std::string_view NameOf(E value) {
    const int index = static_cast<int>(value) - FIRST_NAMED_VALUE;
    return index >= 0 && index < NAMED_VALUE_COUNT ? EnumNames<E>()[index] : std::string_view();
}

}  // namespace platform
