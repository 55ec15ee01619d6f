#pragma once

#include "common/util/GameDateTime.h"

#include <chrono>

struct Period
{
    GameDateTime start;
    GameDateTime end;
};

// Plain calendar arithmetic: unlike GameDateTime's own it knows no summer time, and does not end in 2037.

using CalendarTime = std::chrono::local_seconds;

/// A month or a day past the last one carries over.
CalendarTime ToCalendarTime(const GameDateTime& time);
GameDateTime FromCalendarTime(CalendarTime time);
GameDateTime AddDays(const GameDateTime& time, int days);

/// From 00:00:00 of the first day to 23:59:59 of the last.
Period WholeDays(const GameDateTime& firstDay, const GameDateTime& lastDay);
/// Yesterday and today, whole.
Period LastTwoDays(const GameDateTime& now);
