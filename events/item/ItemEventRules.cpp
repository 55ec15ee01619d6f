/*
 * Holds the rules that lead from a stored item event to the editor's input and back.
 * GetSubConditions unpacks the stored slots into optional conditions, CheckItemEvent tests the
 * input, and BuildItemEvent makes the record, packing the conditions again. The check must come
 * first, because the build converts numbers without testing their range.
 */
#include "events/item/ItemEventRules.h"

#include "common/db/ItemRules.h"
#include "common/text/GameTexts.h"
#include "events/shared/EventRules.h"

#include <utility>

namespace
{

/// The servers expect the play time, if there is one, in the first slot.
void BuildSubEventParams(const SubConditions& conditions, SITEM_EVENT_INFO& event)
{
    event.SubParamType = {};
    event.SubParamValue = {};
    // Slots are filled without gaps, and at most three are used. A play time of 30 with 2 of item
    // 500 gives kinds 1, 2, 3 and values 30, 500, 2; the item alone gives kinds 2, 3, 0.
    std::size_t slot = 0;
    const auto add = [&](SubParamKind kind, std::int32_t value) {
        event.SubParamType[slot] = kind;
        event.SubParamValue[slot++] = value;
    };
    if (conditions.playMinutes)
        add(SUB_PARAM_PLAY_TIME, *conditions.playMinutes);
    if (conditions.requiredItem)
    {
        add(SUB_PARAM_REQUIRED_ITEM, conditions.requiredItem->itemNum);
        add(SUB_PARAM_REQUIRED_COUNT, conditions.requiredItem->count);
    }
    event.UseSubEvent = slot > 0;
}

} // namespace

SITEM_EVENT_INFO NewItemEvent(const GameDateTime& now)
{
    // Start and end are equal, so CheckItemEvent refuses the event until the period is changed.
    return {.ItemEventType = ITEM_EVENT_ONCE,
            .InfluenceType = INFLUENCE_ALL,
            .StartTime = now,
            .EndTime = now,
            .UnitKind = GEAR_MASK_ALL,
            .LastGameEndDate = now,
            .GiveItemAtTime = WithoutSeconds(now)};
}

bool IsCouponEvent(std::uint32_t eventType)
{
    return eventType == ITEM_EVENT_COUPON_ONCE || eventType == ITEM_EVENT_COUPON_DAILY;
}

bool TakesPlayTime(std::uint32_t eventType)
{
    return eventType == ITEM_EVENT_ONCE || eventType == ITEM_EVENT_DAILY;
}

SubConditions GetSubConditions(const SITEM_EVENT_INFO& event)
{
    const auto valueOf = [&](std::size_t slot) {
        // A required item in the last slot has no next slot, so its count becomes 0, which
        // CheckItemEvent refuses.
        return slot < event.SubParamValue.size() ? static_cast<std::int32_t>(event.SubParamValue[slot]) : 0;
    };
    SubConditions conditions;
    for (std::size_t slot = 0; slot < event.SubParamType.size(); ++slot)
    {
        if (event.SubParamType[slot] == SUB_PARAM_PLAY_TIME)
            conditions.playMinutes = valueOf(slot);
        else if (event.SubParamType[slot] == SUB_PARAM_REQUIRED_ITEM)
            conditions.requiredItem = {valueOf(slot), valueOf(slot + 1)};
    }
    return conditions;
}

const char* CheckItemEvent(const ItemEventInput& input, const std::function<bool(std::int32_t itemNum)>& itemExists)
{
    const SITEM_EVENT_INFO& event = input.event;
    if (event.StartTime >= event.EndTime)
        return "Time error !!";
    if (event.ItemEventType == 0)
        return "ItemEventType error !!";
    if (event.InfluenceType == 0)
        return "InfluenceType error !!";
    if (event.UnitKind == 0)
        return "UnitKind error !!";
    // Tested on the signed input, as -1 put into the unsigned Count would turn into a huge number.
    if (input.count < 1)
        return "Count error !!";
    // ReqLevel holds 0 to 255; 256 would become 0 in the cast of BuildItemEvent.
    if (!std::in_range<std::uint8_t>(input.level))
        return "Level error !!";
    if (!itemExists(input.itemNum))
        return "Can't find ItemNum from ti_Item !!";
    if (const auto& required = input.conditions.requiredItem)
    {
        if (required->itemNum < 1 || required->count < 1)
            return "Sub Event Required Item Setting error !!";
        if (!itemExists(required->itemNum))
            return "Can't find Required ItemNum from ti_Item !!";
    }
    if (input.conditions.playMinutes && *input.conditions.playMinutes < 1)
        return "Sub Event Play Time Setting error !!";
    if (event.iLevelMin > event.iLevelMax)
        return "level setting Error !!";
    // Other types are not tested, since BuildItemEvent clears their fixed period.
    if (event.ItemEventType == ITEM_EVENT_ONCE && event.UseFixedPeriod && event.FixedPeriod_DAY < 1)
        return "Fixed Period Setting Error !!";
    return nullptr;
}

SITEM_EVENT_INFO BuildItemEvent(const ItemEventInput& input)
{
    SITEM_EVENT_INFO event = input.event;
    // The record carries no key, so an update has to pass the key beside it.
    event.ItemEventUID = 0;
    event.ItemNum = input.itemNum;
    event.Count = input.count;
    event.ReqLevel = static_cast<std::uint8_t>(input.level);
    if (event.GiveItemAtTime != GameDateTime()) // A stored NULL, left as it was.
        event.GiveItemAtTime = WithoutSeconds(CombineDateAndTime(TIME_OF_DAY_DATE, event.GiveItemAtTime));
    BuildSubEventParams(input.conditions, event);

    // Must come before the next test: a daily event with a fixed period of 7 days loses the flag
    // here and therefore the days there.
    if (event.ItemEventType != ITEM_EVENT_ONCE)
        event.UseLastGameEndDate = event.UseFixedPeriod = 0;
    if (!event.UseFixedPeriod)
        event.FixedPeriod_DAY = 0;
    if (event.ItemEventType == ITEM_EVENT_AT_TIME)
    {
        event.OnlyPCBang = 0;
        event.ChannelingServerID = 0;
        event.MemberShip = event.NewMember = false;
    }
    return event;
}
