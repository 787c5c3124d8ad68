#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A local date and time of day, without a zone.
struct DateTime {
    static constexpr double MINUTE = 60, HOUR = 3600, DAY = 86400;

    double seconds = 0;  // since the start of 1970

    /// From the `Calendar` service.
    static DateTime Now();
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The invariant form, "12/26/2026 23:59:59"; fractions of a second are dropped.
    std::string ToText() const;
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime StartOfDay() const;
    DateTime operator+(double moreSeconds) const { return {seconds + moreSeconds}; }
    /// In seconds.
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

class Calendar {
public:
    static std::unique_ptr<Calendar> MakeDefault();
    virtual ~Calendar() = default;
    virtual DateTime Now() const = 0;
};

}  // namespace platform
