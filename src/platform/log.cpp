/*
 * Writes each message to standard error before raising it to listeners, so a failing listener
 * can't hold back the line.
 */
#include "platform/log.h"

#include <cstdio>
#include <string>

namespace platform::Log {

void Write(Level level, std::string_view message) {
    static constexpr std::string_view PREFIXES[] = {"info: ", "warning: ", "error: "};
    const std::string_view prefix = PREFIXES[static_cast<int>(level)];
    std::string lines(prefix);
    for (const char letter : message) {
        lines += letter;
        // Every line gets the prefix: "a\nb" at Info is written as "info: a" and "info: b".
        if (letter == '\n') lines += prefix;
    }
    std::fputs((lines + '\n').c_str(), stderr);

    static bool announcing = false;
    if (std::exchange(announcing, true)) return;
    try {
        OnMessage()(level, message);
    } catch (const std::exception& failure) {
        // The flag is still set here, so this error is printed but not raised again.
        Write(Level::Error, failure.what());
    }
    announcing = false;
}

Event<Level, std::string_view>& OnMessage() {
    static Event<Level, std::string_view> event;
    return event;
}

}  // namespace platform::Log
