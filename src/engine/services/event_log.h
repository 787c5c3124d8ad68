#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr std::uintmax_t EVENT_LOG_BYTES = 128 << 10;

/// Appends a dated line to events.log in the data folder. A full log becomes events.old.log, in place of the last one.
/// A line that cannot be written is lost: statistics never disturb the game.
void RecordEvent(std::string_view line);

}  // namespace engine
