#include "logs/query/Period.h"

using namespace std::chrono;

CalendarTime ToCalendarTime(const GameDateTime& time)
{
    const year_month month = year(time.Year) / January + months(time.Month - 1);
    return local_days(month / 1) + days(time.Day - 1) + hours(time.Hour) + minutes(time.Minute) + seconds(time.Second);
}

GameDateTime FromCalendarTime(CalendarTime time)
{
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const auto second = static_cast<int>((time - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

GameDateTime AddDays(const GameDateTime& time, int days)
{
    return FromCalendarTime(ToCalendarTime(time) + std::chrono::days(days));
}

Period WholeDays(const GameDateTime& firstDay, const GameDateTime& lastDay)
{
    return {{firstDay.Year, firstDay.Month, firstDay.Day}, {lastDay.Year, lastDay.Month, lastDay.Day, 23, 59, 59}};
}

Period LastTwoDays(const GameDateTime& now)
{
    return WholeDays(AddDays(now, -1), now);
}
