#include "logs/query/Period.h"

Period WholeDays(const GameDateTime& firstDay, const GameDateTime& lastDay)
{
    return {{firstDay.Year, firstDay.Month, firstDay.Day}, {lastDay.Year, lastDay.Month, lastDay.Day, 23, 59, 59}};
}

Period LastTwoDays(const GameDateTime& now)
{
    return WholeDays(AddDays(now, -1), now);
}
