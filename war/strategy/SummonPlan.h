#pragma once

#include "common/text/FixedText.h"
#include "common/util/Calendar.h"

#include <functional>
#include <span>
#include <vector>

struct SSTRATEGYPOINT_MAP_INFLUENCE
{
    std::uint16_t MapIndex = 0;
    FixedText<40> MapName;
    std::int32_t MapInfluence = 0;

    /// Any other map is OSN's.
    bool IsCRU() const { return MapInfluence >= 1000 && MapInfluence <= 1999; }
};

struct SSTRATEGYPOINT_SUMMON_INFO
{
    std::uint16_t MapIndex = 0;
    std::uint8_t SummonFlag = 0; ///< 1: planned, and not yet done.
    GameDateTime SummonTime;
    std::uint8_t SummonState = 0;
};

/// One weekday's window, of whose ends only hour and minute count, and how many summons each nation gets in it.
struct SRENEWAL_STRATEGYPOINT_SUMMON_TIME
{
    std::uint8_t Day = 0;
    GameDateTime Start;
    GameDateTime End;
    std::uint8_t CRUCount = 0;
    std::uint8_t OSNCount = 0;
};

using SummonWeek = std::array<SRENEWAL_STRATEGYPOINT_SUMMON_TIME, 7>; ///< From Sunday.
/// Gives at least 15 random bits with each call.
using RandomSource = std::function<std::uint32_t()>;

/// A nation gets no more summons in a day than either nation has maps.
int GetCountLimit(std::span<const SSTRATEGYPOINT_MAP_INFLUENCE> maps);

/// Cuts the counts to what the window holds at one summon in 30 minutes, as evenly as it can, and then to the limit.
void NormalizeDay(SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day, int countLimit, const RandomSource& random);

/// One record for each map, in random order. Those that are chosen have times within the normalised day's window.
std::vector<SSTRATEGYPOINT_SUMMON_INFO> PlanSummons(const SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day,
                                                    std::span<const SSTRATEGYPOINT_MAP_INFLUENCE> maps,
                                                    const GameDateTime& today, const RandomSource& random);
