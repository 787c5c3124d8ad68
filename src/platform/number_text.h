#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, the same in every locale.
namespace platform {

/// The shortest text that reads back as the same number: "12", "1234.5".
std::string NumberText(double value);
std::string NumberText(float value);
std::string NumberText(int value);
/// As log lines write it.
inline std::string_view FlagText(bool value) { return value ? "True" : "False"; }

/// The whole text must be the number, apart from blanks around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace platform
