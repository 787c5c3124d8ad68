/*
 * Provides the platform's default calendar, which reads the system clock in local time, and its
 * default application.
 */
#include <chrono>
#include <ctime>

#include "platform/application.h"
#include "platform/date_time.h"

namespace platform {

namespace {

class SystemCalendar : public Calendar {
public:
    DateTime Now() const override {
        using std::chrono::system_clock;
        const auto now = system_clock::now();
        const std::time_t whole = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&whole, &local);
        // Counts from `now`, not `whole`, to keep the fraction of a second. The offset is in
        // seconds east of UTC: two hours ahead adds 7200.
        return DateTime{std::chrono::duration<double>(now.time_since_epoch()).count()} + local.tm_gmtoff;
    }
};

}  // namespace

std::unique_ptr<Calendar> Calendar::MakeDefault() { return std::make_unique<SystemCalendar>(); }

std::unique_ptr<Application> Application::MakeDefault() { return std::make_unique<Application>(); }

}  // namespace platform
