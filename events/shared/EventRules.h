#pragma once

#include "common/util/GameDateTime.h"

#include <algorithm>
#include <cstdint>

/// Server group n has the ID SERVER_GROUP_BASE + n, for n from 1.
inline constexpr std::int32_t SERVER_GROUP_BASE = 10060;
inline constexpr std::int32_t SERVER_GROUP_COUNT = 20;
inline constexpr std::int32_t EVERY_SERVER_GROUP = 0;
inline constexpr const char* EVERY_SERVER_GROUP_TEXT = "All ServerGroup";

/// The date that the database gives a time of day.
inline const GameDateTime TIME_OF_DAY_DATE(1899, 12, 30);

inline GameDateTime CombineDateAndTime(const GameDateTime& date, const GameDateTime& time)
{
    return {date.Year, date.Month, date.Day, time.Hour, time.Minute, time.Second};
}

/// The first record whose field has the value, or null.
template <class Records, class Field>
auto* FindRecord(Records& records, Field field, std::int64_t value)
{
    const auto found = std::ranges::find(records, value, field);
    return found != records.end() ? &*found : nullptr;
}
