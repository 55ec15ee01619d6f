#pragma once

#include "common/util/Calendar.h"

struct Period
{
    GameDateTime start;
    GameDateTime end;
};

/// From 00:00:00 of the first day to 23:59:59 of the last.
Period WholeDays(const GameDateTime& firstDay, const GameDateTime& lastDay);
/// Yesterday and today, whole.
Period LastTwoDays(const GameDateTime& now);
