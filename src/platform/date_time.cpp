/*
 * Converts between calendar fields, text and a count of seconds since 1970. The conversions use
 * the UTC functions, so no zone or daylight saving shifts a value and a day is 86400 seconds long.
 * Parse builds on Of and ToText, so a change to the written form must be made in both directions.
 */
#include "platform/date_time.h"

#include <fmt/core.h>

#include <cmath>
#include <ctime>

#include "platform/number_text.h"
#include "platform/run_state.h"

namespace platform {

DateTime DateTime::Now() { return Service<Calendar>().Now(); }

// timegm carries fields that are out of range: month 2, day 31 of 2026 becomes March 3.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900};
    return {static_cast<double>(timegm(&parts))};
}

std::string DateTime::ToText() const {
    // Rounds down, not towards zero, so -0.5 is 23:59:59 on the last day of 1969.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    gmtime_r(&whole, &parts);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", parts.tm_mon + 1, parts.tm_mday, parts.tm_year + 1900,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != std::string_view("12/26/2026 23:59:59").size()) return {};
    // A part that is no number counts as 0; the comparison with the rewritten text decides in the
    // end, separators included.
    const auto part = [text](int start, int length) { return ParseInt(text.substr(start, length)).value_or(0); };
    const DateTime parsed = Of(part(6, 4), part(0, 2), part(3, 2), part(11, 2), part(14, 2), part(17, 2));
    // Whatever is not a real date, the 31st of February included, is written differently.
    return parsed.ToText() == text ? std::optional(parsed) : std::nullopt;
}

DateTime DateTime::StartOfDay() const { return {std::floor(seconds / DAY) * DAY}; }

}  // namespace platform
