#pragma once

#include "common/util/GameDateTime.h"

#include <array>
#include <chrono>

// Plain calendar arithmetic: unlike GameDateTime's own it knows no summer time, and does not end in 2037.

using CalendarTime = std::chrono::local_seconds;

/// A month or a day past the last one carries over.
CalendarTime ToCalendarTime(const GameDateTime& time);
GameDateTime FromCalendarTime(CalendarTime time);
GameDateTime AddDays(const GameDateTime& time, int days);

/// The game numbers the days of the week from Sunday.
inline constexpr std::array WEEKDAY_NAMES{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
int GetDayOfWeek(const GameDateTime& date);
