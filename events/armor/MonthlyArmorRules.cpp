/*
 * Holds the checks an event must pass before it is stored, on its option, its period and its
 * armor, along with the texts that show it; none of it touches the database or the window.
 */
#include "events/armor/MonthlyArmorRules.h"

#include "common/db/ItemRules.h"
#include "common/text/Format.h"

#include <QDate>

namespace
{

bool HasEffect(const ItemMap& items, std::int32_t itemNum, std::uint16_t effect)
{
    const auto item = items.find(itemNum);
    // An item missing from the map has no effects, so an unknown option never fits and an unknown
    // armor is treated as an ordinary one.
    return item != items.end() && FindDesParameter(item->second, effect);
}

QDate DateOf(const GameDateTime& time)
{
    return {time.Year, time.Month, time.Day};
}

} // namespace

bool OptionFitsArmor(const SMONTHLY_OPTION_ITEM& option, const SMONTHLY_ARMOR_ITEM& armor, const ItemMap& items)
{
    const auto optionHas = [&](std::uint16_t effect) { return HasEffect(items, option.OptionItemNum, effect); };
    if (!ShareGearGroup(static_cast<std::uint16_t>(option.UnitKindMask),
                        static_cast<std::uint16_t>(armor.UnitKindMask)))
        return false;
    if (HasEffect(items, armor.ItemIndex, DES_SPECIAL_ARMOR))
        return optionHas(DES_SPECIAL_MONTHLY_OPTION);
    return optionHas(DES_MONTHLY_OPTION) || optionHas(DES_EXTRA_MONTHLY_OPTION);
}

void SetPeriod(SMONTHLY_ARMOR_EVENT& event, const GameDateTime& start, const GameDateTime& end)
{
    // A stored NULL, left as it was, stays one.
    event.StartTime =
        start == GameDateTime() ? start : GameDateTime{start.Year, start.Month, start.Day, start.Hour, 0, 0};
    // Only the hour counts: an end of 18:20 becomes 18:59:59.
    event.EndTime = end == GameDateTime() ? end : GameDateTime{end.Year, end.Month, end.Day, end.Hour, 59, 59};
}

bool OptionOutlastsPeriod(const SMONTHLY_ARMOR_EVENT& event)
{
    // In calendar days, so that summer time plays no part.
    const std::int64_t periodDays = DateOf(event.StartTime).daysTo(DateOf(event.EndTime));
    // From the 1st at 10:00 to the 31st at 09:59:59 are 30 days. An option of 30 days just holds,
    // as 10 > 9; were the last hour 10, it would run out at 10:00, before the period ends at
    // 10:59:59.
    return event.OptionDays != periodDays ? event.OptionDays > periodDays : event.StartTime.Hour > event.EndTime.Hour;
}

bool IsArmorTaken(const SMONTHLY_ARMOR_EVENT& event, std::span<const SMONTHLY_ARMOR_EVENT> stored)
{
    // An event with the same number is skipped, so a modified event does not block itself. Periods
    // are not compared: any other event for the armor is enough.
    return std::ranges::any_of(stored, [&](const SMONTHLY_ARMOR_EVENT& other) {
        return other.EventNum != event.EventNum && other.ArmorItemNum == event.ArmorItemNum;
    });
}

std::string NameAndNumber(std::string_view name, std::int32_t itemNum)
{
    return Format("%s : [%d]", name, itemNum);
}

std::vector<std::string> GetMonthlyEventCells(const SMONTHLY_ARMOR_EVENT& event)
{
    constexpr std::size_t SHOWN_DIGITS = 9;
    const std::string number = std::to_string(event.EventNum);
    // Keeps the last nine digits: 1234567890 appears as 234567890.
    return {number.substr(number.size() - std::min(number.size(), SHOWN_DIGITS)),
            event.StartTime.GetDateTimeString(),
            event.EndTime.GetDateTimeString(),
            std::to_string(event.OptionDays),
            NameAndNumber(event.ArmorName, event.ArmorItemNum),
            NameAndNumber(event.OptionName, event.OptionItemNum)};
}
