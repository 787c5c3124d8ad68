#pragma once

#include "kit/namespaces.h"
#include "platform/date_time.h"

namespace Vostrel {

/// The day clock, kept in the preferences. In a scene it marks the new day when it comes.
class TimeManager : public Component {
public:
    /// 1 when a new day has begun.
    static int isNewDay();
    static void SetIsNewDay(int value);
    /// When none is stored, or it does not parse, the end of today is stored and given.
    static DateTime NextDayTime();
    static void SetNextDayTime(DateTime value);
    /// Today at 23:59:59.
    static DateTime EndOfToday();

    /// Counts game seconds up to `NextDayTime`, then sets `isNewDay`: at once when that time has passed.
    static Routine ShowNextDayTime();

private:
    void Started() override;
};

}  // namespace Vostrel
