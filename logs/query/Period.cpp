/*
 * Calculates the periods that the log pages search, going through the C library's local time so
 * that month ends and summer time are taken into account.
 */
#include "logs/query/Period.h"

#include "common/util/Platform.h"

GameDateTime AddSeconds(const GameDateTime& time, std::int64_t seconds)
{
    std::tm local{};
    // std::tm counts years from 1900 and months from 0.
    local.tm_year = time.Year - 1900;
    local.tm_mon = time.Month - 1;
    local.tm_mday = time.Day;
    local.tm_hour = time.Hour;
    local.tm_min = time.Minute;
    local.tm_sec = time.Second;
    local.tm_isdst = -1; // Whichever holds on that day; GameDateTime's own conversion would keep today's.
    GameDateTime moved;
    moved.SetFromTM(platform::LocalTime(std::mktime(&local) + seconds));
    return moved;
}

GameDateTime OnDayOf(const GameDateTime& day, const GameDateTime& timeOfDay)
{
    return {day.Year, day.Month, day.Day, timeOfDay.Hour, timeOfDay.Minute, timeOfDay.Second};
}

Period WholeDays(const GameDateTime& firstDay, const GameDateTime& lastDay)
{
    return {{firstDay.Year, firstDay.Month, firstDay.Day}, {lastDay.Year, lastDay.Month, lastDay.Day, 23, 59, 59}};
}

// At 14:30 on 10 May this gives 9 May 00:00:00 to 10 May 23:59:59.
Period LastTwoDays(const GameDateTime& now)
{
    return WholeDays(AddSeconds(now, -ONE_DAY), now);
}

// If the clocks went forward in between, 86400 seconds before 12:00 is 11:00; OnDayOf puts 12:00
// back.
Period SinceThisTimeYesterday(const GameDateTime& now)
{
    return {OnDayOf(AddSeconds(now, -ONE_DAY), now), now};
}
