#pragma once

#include "common/util/GameDateTime.h"

#include <array>
#include <span>
#include <string>
#include <vector>

inline constexpr std::int32_t HAPPY_HOUR_MIN_LEVEL = 1;
inline constexpr std::int32_t HAPPY_HOUR_MAX_LEVEL = 115;

// Besides the days of the week, from 0 for Sunday, `DayOfWeek` marks two other kinds of row.
inline constexpr std::int32_t DAYS_PER_WEEK = 7;
inline constexpr std::int32_t INFLUENCE_PERIOD_DAY = 7;
inline constexpr std::int32_t PCBANG_DAY = 8;

/// A weekly happy hour, the period in which an influence has happy hours, or the event of the PC rooms.
struct SHAPPY_HOUR_EVENT
{
    std::uint32_t EventUID = 0; ///< 0: not stored yet.
    std::uint32_t ServerGroupID = 0;
    std::int32_t DayOfWeek = 0;
    GameDateTime StartTime; ///< Of a weekly event only the time of day counts.
    GameDateTime EndTime;
    float EXPRate = 0;
    float SPIRate = 0;
    float EXPRepairRate = 0;
    float DropItemRate = 0;
    float DropRareItemRate = 0;
    float WarPointRate = 0;
    std::uint8_t InfluenceType = 0;
    std::int32_t MinLevel = 0;
    std::int32_t MaxLevel = 0;
    float HPRecoveryRate = 0;
    float DPRecoveryRate = 0;
    float SPRecoveryRate = 0;
    float WeaponEnchantRate = 0;
    float ArmorEnchantRate = 0;
    float EtcEnchantRate = 0;
    float SPIDiscountRate = 0;
    float WPDiscountRate = 0;
};

/// One of the bonuses. Each is added to the usual value, so 0 changes nothing.
struct HappyHourRate
{
    float SHAPPY_HOUR_EVENT::*field;
    float bound;
    const char* name; ///< Of its edit box.
    const char* column;
    const char* label;
    const char* hint;
    const char* refusal;
};

inline constexpr std::size_t HAPPY_HOUR_RATE_COUNT = 14;
/// In the order of the editors, the grid and the procedures.
extern const std::array<HappyHourRate, HAPPY_HOUR_RATE_COUNT> HAPPY_HOUR_RATES;

SHAPPY_HOUR_EVENT NewWeeklyEvent(const GameDateTime& now);
/// The event of the PC rooms is for every level, whatever is stored.
SHAPPY_HOUR_EVENT ForEveryLevel(SHAPPY_HOUR_EVENT event);
bool IsWeekly(const SHAPPY_HOUR_EVENT& event);

// Each check gives what the operator is told, or null if it passes.

const char* CheckHappyHourEvent(const SHAPPY_HOUR_EVENT& candidate, std::span<const SHAPPY_HOUR_EVENT> stored);
/// What the editor of the PC-room event asks before it closes.
const char* CheckPCBangRates(const SHAPPY_HOUR_EVENT& event);

const char* GetDayOfWeekString(int dayOfWeek);
std::vector<const char*> GetHappyHourTitles();
std::vector<std::string> GetHappyHourCells(const SHAPPY_HOUR_EVENT& event);
