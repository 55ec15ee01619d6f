#pragma once

#include "common/db/GameRecords.h"

#include <span>

// The effects that mark an item as an option. An armor with DES_SPECIAL_ARMOR takes only the special options.
inline constexpr std::int32_t DES_MONTHLY_OPTION = 600;
inline constexpr std::int32_t DES_SPECIAL_MONTHLY_OPTION = 601;
inline constexpr std::int32_t DES_EXTRA_MONTHLY_OPTION = 602;
inline constexpr std::int32_t DES_SPECIAL_ARMOR = 391;

/// Whoever acquires the armor within the period gets the option for a number of days.
struct SMONTHLY_ARMOR_EVENT
{
    std::int32_t EventNum = 0; ///< 0: not stored yet.
    GameDateTime StartTime;
    GameDateTime EndTime;
    std::int32_t ArmorItemNum = 0;
    std::int32_t ArmorExtraNum = 0;
    std::int32_t OptionItemNum = 0;
    std::int32_t OptionDays = 0;
    FixedText<50> ArmorName;
    FixedText<50> OptionName;
};

struct SMONTHLY_ARMOR_ITEM
{
    std::uint8_t SkillLevel = 0;
    std::int32_t ItemIndex = 0;     ///< Its item number.
    std::int32_t ArmorExtraNum = 0; ///< The servers' own; an event stores it as it comes.
    FixedText<40> ArmorName;
    std::int32_t UnitKindMask = 0;
};

struct SMONTHLY_OPTION_ITEM
{
    std::int32_t OptionItemNum = 0;
    FixedText<40> OptionName;
    std::int32_t UnitKindMask = 0;
};

bool OptionFitsArmor(const SMONTHLY_OPTION_ITEM& option, const SMONTHLY_ARMOR_ITEM& armor, const ItemMap& items);

/// A period is made of whole hours: from the start of the first to the last second of the last.
void SetPeriod(SMONTHLY_ARMOR_EVENT& event, const GameDateTime& start, const GameDateTime& end);
/// Whether an option that is acquired at the very start still holds when the period ends.
bool OptionOutlastsPeriod(const SMONTHLY_ARMOR_EVENT& event);
bool IsArmorTaken(const SMONTHLY_ARMOR_EVENT& event, std::span<const SMONTHLY_ARMOR_EVENT> stored);

std::string NameAndNumber(std::string_view name, std::int32_t itemNum);
std::vector<std::string> GetMonthlyEventCells(const SMONTHLY_ARMOR_EVENT& event);
