#pragma once

#include "common/util/Calendar.h"

#include <cstdint>

struct Period
{
    GameDateTime start;
    GameDateTime end;
};

inline constexpr std::int64_t ONE_DAY = 86400;   ///< Seconds.
inline constexpr std::int64_t ONE_WEEK = 604800; ///< Seconds.

/// The local time that many seconds away, by the clock and not by the calendar: across a change to or from summer
/// time it is an hour off the same time of day, and may fall on another date. The log pages count their periods so.
GameDateTime AddSeconds(const GameDateTime& time, std::int64_t seconds);
/// The date of the one, at the time of day of the other.
GameDateTime OnDayOf(const GameDateTime& day, const GameDateTime& timeOfDay);

/// From 00:00:00 of the first day to 23:59:59 of the last.
Period WholeDays(const GameDateTime& firstDay, const GameDateTime& lastDay);
/// From the day of a day's seconds before now to today, whole.
Period LastTwoDays(const GameDateTime& now);
/// From a day's seconds before now to now, where the start takes only its date from that time.
Period SinceThisTimeYesterday(const GameDateTime& now);
