/*
 * Writes numbers with fmt or std::to_string, and reads them through one template that trims the
 * text before std::from_chars must consume all of it.
 */
#include "platform/number_text.h"

#include <fmt/core.h>

#include <charconv>

namespace platform {

namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // from_chars rejects a leading plus, so one is dropped; "+-5" keeps its plus and fails instead
    // of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" stops at the x and gives nothing, as do empty text and a value out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string NumberText(double value) { return fmt::format("{}", value); }
std::string NumberText(float value) { return fmt::format("{}", value); }
std::string NumberText(int value) { return std::to_string(value); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<double> ParseNumber(std::string_view text) { return Parse<double>(text); }

}  // namespace platform
