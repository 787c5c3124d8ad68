/*
 * Stores the new-day flag and the time of the next day as preferences, and sets the flag once a
 * countdown to that time has run out.
 */
#include "kit/timers/time_manager.h"

#include "platform/storage.h"

namespace Vostrel {

namespace {
constexpr std::string_view IS_NEW_DAY = "isNewDay";
constexpr std::string_view NEXT_DAY_TIME = "NextDayTime";
}  // namespace

// With nothing stored, the day counts as new.
int TimeManager::isNewDay() { return Preferences::GetInt(IS_NEW_DAY, 1); }

void TimeManager::SetIsNewDay(int value) { Preferences::SetInt(IS_NEW_DAY, value); }

DateTime TimeManager::NextDayTime() {
    if (const auto stored = DateTime::Parse(Preferences::GetString(NEXT_DAY_TIME))) return *stored;
    SetNextDayTime(EndOfToday());
    return EndOfToday();
}

void TimeManager::SetNextDayTime(DateTime value) { Preferences::SetString(NEXT_DAY_TIME, value.ToText()); }

DateTime TimeManager::EndOfToday() { return DateTime::Now().StartOfDay() + (DateTime::DAY - 1); }

Routine TimeManager::ShowNextDayTime() {
    // Dropping the fraction keeps the count whole: from 23:59:50.7 to 23:59:59 there are 9 waits.
    const DateTime now{std::floor(DateTime::Now().seconds)};
    for (int seconds = ToInt(NextDayTime() - now); seconds > 0; --seconds) co_await Seconds(1);
    SetIsNewDay(1);
}

void TimeManager::Started() { StartRoutine(ShowNextDayTime()); }

}  // namespace Vostrel
