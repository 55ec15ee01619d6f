/*
 * Holds the rules for happy hours and their text for the grid. HAPPY_HOUR_RATES describes each
 * rate once, and the checks, titles and cells all loop over it, so a rate is handled alike
 * everywhere. The checks return null for a good event or else the message for the operator, and
 * they change nothing.
 */
#include "events/happyhour/HappyHourRules.h"

#include "common/text/Format.h"
#include "common/text/GameTexts.h"
#include "common/util/Calendar.h"
#include "events/shared/EventRules.h"

// The order of the rows sets the order of the grid columns and decides which bad rate is reported
// first. A bound is a fraction, so 0.5 means 50%; it is repeated in the hint and the refusal text,
// and all three must change together. HAPPY_HOUR_RATE_COUNT must equal the number of rows: if it
// were larger, the extra entries would hold null member pointers.
const std::array<HappyHourRate, HAPPY_HOUR_RATE_COUNT> HAPPY_HOUR_RATES{{
    {&SHAPPY_HOUR_EVENT::EXPRate, 10, "expRateEdit", "EXP Plus", "EXP Plus Rate :",
     "Increase XP earned vs monsters by <MAX - 10.0(1000%)>", "Please Check EXP Rate value.(0.0f ~ 10.0f)"},
    {&SHAPPY_HOUR_EVENT::SPIRate, 10, "spiRateEdit", "SPI Plus", "SPI Plus Rate :",
     "Increase SPI earned vs monsters by <MAX - 10.0(1000%)>", "Please Check SPI Rate value(0.0f ~ 10.0f)"},
    {&SHAPPY_HOUR_EVENT::EXPRepairRate, 1, "expRepairRateEdit", "EXPRepair Plus", "EXP Repair Plus Rate :",
     "Reduce XP penalty when killed by <MAX - 1.0(100%)>", "Please Check EXP Repair Rate value(0.0f ~ 1.0f)"},
    {&SHAPPY_HOUR_EVENT::DropItemRate, 5, "dropItemRateEdit", "DropItem Plus", "Drop Item Plus Rate :",
     "Increase item drop rate vs monsters by <MAX - 5.0(500%)>", "Please Check Drop Item Rate value(0.0f ~ 5.0f)"},
    {&SHAPPY_HOUR_EVENT::DropRareItemRate, 5, "dropRareItemRateEdit", "DropRareItem Plus",
     "Drop Rare Item Plus Rate :", "Increase rare item drop rate vs monsters by <MAX - 5.0(500%)>",
     "Please Check Drop Rare Item Rate value(0.0f ~ 5.0f)"},
    {&SHAPPY_HOUR_EVENT::WarPointRate, 3, "warPointRateEdit", "WarPoint Plus", "WarPoint Plus Rate :",
     "Increase WP earned through influence War by <MAX - 3.0(300%)>", "Please Check WarPoint Rate value(1.0f ~ 3.0f)"},
    {&SHAPPY_HOUR_EVENT::HPRecoveryRate, 10, "hpRecoveryRateEdit", "HPR Plus",
     "HP recovery Plus Rate :", "Increase the rate of HP recovery by <MAX - 10.0(1000%)>",
     "Please Check HP recovery Plus Rate value(0.0f ~ 10.0f)"},
    {&SHAPPY_HOUR_EVENT::DPRecoveryRate, 10, "dpRecoveryRateEdit", "DPR Plus",
     "DP recovery Plus Rate :", "Increase the DP(Shield energy) recovery by <MAX - 10.0(1000%)>",
     "Please Check DP recovery Plus Rate value(0.0f ~ 10.0f)"},
    {&SHAPPY_HOUR_EVENT::SPRecoveryRate, 10, "spRecoveryRateEdit", "SPR Plus", "SP recovery Plus Rate :",
     "Increase the SP recovery by <MAX - 10.0(1000%)>", "Please Check SP recovery Plus Rate value(0.0f ~ 10.0f)"},
    {&SHAPPY_HOUR_EVENT::WeaponEnchantRate, 1, "weaponEnchantRateEdit", "Weapon Ent Plus",
     "Weapon Enchant Plus Rate :", "Increase the chance of successful weapon enchant by <MAX - 1.0(100%)>",
     "Please Check Weapon Enchant Plus Rate value(0.0f ~ 1.0f)"},
    {&SHAPPY_HOUR_EVENT::ArmorEnchantRate, 1, "armorEnchantRateEdit", "Armor Ent Plus",
     "Armor Enchant Plus Rate :", "Increase the chance of successful armor enchant by <MAX - 1.0(100%)>",
     "Please Check Armor Enchant Plus Rate value(0.0f ~ 1.0f)"},
    {&SHAPPY_HOUR_EVENT::EtcEnchantRate, 1, "etcEnchantRateEdit", "Etc Ent Plus", "ETC Item Enchant Plus Rate :",
     "Increase the chance of successful equipment (radar,engine,etc) enchant by <MAX - 1.0(100%)>",
     "Please Check Etc Item Enchant Plus Rate value(0.0f ~ 1.0f)"},
    {&SHAPPY_HOUR_EVENT::SPIDiscountRate, 0.5F, "spiDiscountRateEdit", "SPI Sale Plus",
     "SPI Item Discount Rate :", "Receive discount when purchasing items from SPI shop by <MAX - 0.5(50%)>",
     "Please Check SPI Item Discount Rate value(0.0f ~ 0.5f)"},
    {&SHAPPY_HOUR_EVENT::WPDiscountRate, 0.5F, "wpDiscountRateEdit", "WP Sale Plus",
     "WP Item Discount Rate :", "Receive discount when purchasing items from WP shop by <MAX - 0.5(50%)>",
     "Please Check WP Item Discount Rate value(0.0f ~ 0.5f)"},
}};

namespace
{

// Negative rates count as no bonus as well, so an event with one rate of -1 and the rest 0 has
// none. NaN is not <= 0 and passes as a bonus; the range check in CheckHappyHourEvent catches it.
bool HasNoBonus(const SHAPPY_HOUR_EVENT& event)
{
    return std::ranges::all_of(HAPPY_HOUR_RATES, [&](const HappyHourRate& rate) { return event.*rate.field <= 0; });
}

bool IsLevel(std::int32_t level)
{
    return level >= HAPPY_HOUR_MIN_LEVEL && level <= HAPPY_HOUR_MAX_LEVEL;
}

// An event for every server group meets any other event, whichever of the two it is.
bool ShareAServerGroup(const SHAPPY_HOUR_EVENT& one, const SHAPPY_HOUR_EVENT& other)
{
    return one.ServerGroupID == EVERY_SERVER_GROUP || other.ServerGroupID == EVERY_SERVER_GROUP ||
           one.ServerGroupID == other.ServerGroupID;
}

/// Events that only touch, one ending in the minute in which the other starts, conflict too.
bool Conflict(const SHAPPY_HOUR_EVENT& candidate, const SHAPPY_HOUR_EVENT& stored)
{
    // Skipping the same EventUID lets an updated event overlap its own stored times. Different
    // weekdays or influences do not conflict, even where one of them is INFLUENCE_ALL.
    if (stored.EventUID == candidate.EventUID || stored.DayOfWeek != candidate.DayOfWeek ||
        stored.InfluenceType != candidate.InfluenceType || !ShareAServerGroup(candidate, stored))
        return false;
    // Weekly events repeat, so only their time of day counts: the stored times are moved to the
    // candidate's date before they are compared.
    const GameDateTime start = CombineDateAndTime(candidate.StartTime, stored.StartTime);
    const GameDateTime end = CombineDateAndTime(candidate.StartTime, stored.EndTime);
    // For a candidate from 18:00 to 20:00, a stored event from 16:00 to 17:59 starts earlier and
    // ends before 18:00, so it is free. One from 16:00 to 18:00 conflicts, and so does one that
    // starts at 20:00.
    return start < candidate.StartTime ? end >= candidate.StartTime : start <= candidate.EndTime;
}

} // namespace

// Start and end are equal, which CheckHappyHourEvent refuses, so the operator has to choose a
// later end before the event can be stored.
SHAPPY_HOUR_EVENT NewWeeklyEvent(const GameDateTime& now)
{
    return ForEveryLevel(
        {.StartTime = WithoutSeconds(now), .EndTime = WithoutSeconds(now), .InfluenceType = INFLUENCE_ALL});
}

// Works on its own copy, so the caller's event keeps its levels unless the result is assigned
// back.
SHAPPY_HOUR_EVENT ForEveryLevel(SHAPPY_HOUR_EVENT event)
{
    event.MinLevel = HAPPY_HOUR_MIN_LEVEL;
    event.MaxLevel = HAPPY_HOUR_MAX_LEVEL;
    return event;
}

// DayOfWeek also marks the kind of record: values outside the week belong to influence periods and
// the PC room event.
bool IsWeekly(const SHAPPY_HOUR_EVENT& event)
{
    return event.DayOfWeek >= 0 && event.DayOfWeek < DAYS_PER_WEEK;
}

// Reports only the first rule broken, in the order below. The messages are string literals, so the
// caller need not copy or free them.
const char* CheckHappyHourEvent(const SHAPPY_HOUR_EVENT& candidate, std::span<const SHAPPY_HOUR_EVENT> stored)
{
    if (HasNoBonus(candidate))
        return "All HappyHourEvent Rate is default values !!";
    // Levels in the wrong order are reported as a bad minimum. Past this test the maximum is at
    // least the minimum, so the next one can fail only for a maximum above the limit.
    if (candidate.MaxLevel < candidate.MinLevel || !IsLevel(candidate.MinLevel))
        return "Please Check Minlevel";
    if (!IsLevel(candidate.MaxLevel))
        return "Please Check Maxlevel";
    // Both ends are allowed: with a bound of 0.5, both 0 and 0.5 pass and 0.6 is refused. The
    // condition is written as a negated range because every comparison with NaN is false.
    for (const HappyHourRate& rate : HAPPY_HOUR_RATES)
        if (const float value = candidate.*rate.field; !(value >= 0 && value <= rate.bound)) // NaN fails too.
            return rate.refusal;
    if (candidate.StartTime >= candidate.EndTime)
        return "End Time must more then Start Time !!";
    if (std::ranges::any_of(stored, [&](const SHAPPY_HOUR_EVENT& other) { return Conflict(candidate, other); }))
        return "Start Time or End Time error !!";
    return nullptr;
}

// Looks for negative rates first, since HasNoBonus would otherwise report them as default values.
// Upper bounds, levels and times are left to CheckHappyHourEvent, which the admin window calls
// before it stores the event.
const char* CheckPCBangRates(const SHAPPY_HOUR_EVENT& event)
{
    if (std::ranges::any_of(HAPPY_HOUR_RATES, [&](const HappyHourRate& rate) { return event.*rate.field < 0; }))
        return "Any Plus Rate value is invalid !!(more then 0.0f)";
    return HasNoBonus(event) ? "All Plus rate is default values !!" : nullptr;
}

const char* GetDayOfWeekString(int dayOfWeek)
{
    // The range test guards the array index; the period and PC room values give "FALSE".
    return dayOfWeek >= 0 && dayOfWeek < DAYS_PER_WEEK ? WEEKDAY_NAMES[dayOfWeek] : "FALSE";
}

std::vector<const char*> GetHappyHourTitles()
{
    // These eight titles must stay in step with the first eight cells of GetHappyHourCells, as the
    // two lists are matched by position alone.
    std::vector titles{"EvnetUID", "ServerGroup", "Influence",  "Day Of Week",
                       "MinLevel", "MaxLevel",    "Start Time", "End Time"};
    for (const HappyHourRate& rate : HAPPY_HOUR_RATES)
        titles.push_back(rate.column);
    return titles;
}

std::vector<std::string> GetHappyHourCells(const SHAPPY_HOUR_EVENT& event)
{
    std::vector<std::string> cells{
        std::to_string(event.EventUID),
        event.ServerGroupID == EVERY_SERVER_GROUP
            ? EVERY_SERVER_GROUP_TEXT
            : Format("server %d", std::int64_t{event.ServerGroupID} - SERVER_GROUP_BASE),
        GetInfluenceTypeString(event.InfluenceType),
        GetDayOfWeekString(event.DayOfWeek),
        std::to_string(event.MinLevel),
        std::to_string(event.MaxLevel),
        event.StartTime.GetTimeString(),
        event.EndTime.GetTimeString(),
    };
    // One decimal is shown, so a rate of 0.04 reads 0.0 although it counts as a bonus.
    for (const HappyHourRate& rate : HAPPY_HOUR_RATES)
        cells.push_back(Format("%.1f", event.*rate.field));
    return cells;
}
