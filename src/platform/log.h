#pragma once

#include <fmt/core.h>

#include <string_view>

#include "platform/event.h"

/// Lines on standard error that begin with "info:", "warning:" or "error:".
namespace platform::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Raised for every message, except those that its own listeners write.
Event<Level, std::string_view>& OnMessage();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform::Log
