#include "common/util/Calendar.h"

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

int GetDayOfWeek(const GameDateTime& date)
{
    return static_cast<int>(weekday(floor<days>(ToCalendarTime(date))).c_encoding());
}
