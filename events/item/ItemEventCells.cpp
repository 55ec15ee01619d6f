/*
 * Turns an item event into the texts of one grid row and gives the column titles.
 * GetItemEventCells combines plain numbers and times with helpers that name sub-conditions, gear
 * and records. Titles and cells match only by position, 26 of each, so a column must be added to
 * or removed from both lists at the same place.
 */
#include "events/item/ItemEventCells.h"

#include "common/db/ItemRules.h"
#include "common/text/GameTexts.h"
#include "events/shared/EventRules.h"

namespace
{

const char* GetSubTypeString(std::uint16_t kind)
{
    // Indexed by SubParamKind, so the order must follow that enum. Kind 3 gives "ReqCount", and 4
    // or more the unknown text.
    constexpr std::array TEXTS{"Empty", "PlayTime", "ReqItem", "ReqCount"};
    return kind < TEXTS.size() ? TEXTS[kind] : "ITEM_EVENT_DES_UNKNOWN";
}

std::string SubParamText(const ListedItemEvent& event, std::size_t slot)
{
    // Slots that were not loaded must not be mistaken for empty ones. A loaded slot of kind 1 with
    // value 30 reads "PlayTime (30)".
    if (!event.subConditionsLoaded)
        return "(not loaded)";
    return Format("%s (%d)", GetSubTypeString(event.SubParamType[slot]), event.SubParamValue[slot]);
}

std::string UnitKindText(std::uint32_t unitKind)
{
    // The full mask is tested first, or it would be spelled out as initials. A mask that matches
    // no group gives just "Gear".
    if (unitKind == GEAR_MASK_ALL)
        return "All Gear";
    std::string initials;
    for (const GearGroup& gear : GEAR_GROUPS)
        if ((unitKind & gear.mask) != 0)
            initials += {gear.text[0], ' '};
    return initials + "Gear";
}

template <class Map, class Name>
std::string NumberAndName(std::uint32_t number, const Map& records, Name name)
{
    // A number without a record is shown bare, while item 12 with the name Abc reads "[12]  Abc".
    const auto found = records.find(static_cast<std::int32_t>(number));
    return found != records.end() ? Format("[%d]  %s", number, found->second.*name) : std::to_string(number);
}

const char* FlagText(bool set)
{
    return set ? "TRUE" : "FALSE";
}

} // namespace

std::vector<const char*> GetItemEventTitles()
{
    return {"ItemEventUID",
            "ItemEventType",
            "SubParam1",
            "SubParam2",
            "SubParam3",
            "OnlyPCBang",
            "MemberShip",
            "NewMember",
            "InfluenceType",
            "ItemNumInfo",
            "Count",
            "StartTime",
            "EndTime",
            "ReqLevel",
            "UnitKind",
            "Prefix",
            "Suffix",
            "UseLastGameEndDate",
            "LastGameEndDate",
            "UseFixedPeriod",
            "FixedPeriod_DAY",
            "CheckWithCharacterUID",
            "iLevelMin",
            "iLevelMax",
            "LoginCheckNumber",
            "GiveItemAtTime"};
}

std::vector<std::string> GetItemEventCells(const ListedItemEvent& event, const ItemEventTables& tables)
{
    using std::to_string;
    // Null for a type that the table does not hold, in which case the raw number is shown.
    const ItemEventKindRow* kind = FindRecord(ITEM_EVENT_KINDS, &ItemEventKindRow::kind, event.ItemEventType);
    // OnlyPCBang reads TRUE only for exactly 1, while UseLastGameEndDate and UseFixedPeriod do so
    // for anything but 0.
    return {to_string(event.ItemEventUID),
            kind ? kind->cell : to_string(event.ItemEventType),
            SubParamText(event, 0),
            SubParamText(event, 1),
            SubParamText(event, 2),
            FlagText(event.OnlyPCBang == 1),
            FlagText(event.MemberShip),
            FlagText(event.NewMember),
            GetInfluenceTypeString(event.InfluenceType),
            NumberAndName(event.ItemNum, tables.items, &ItemInfoRecord::ItemName),
            to_string(event.Count),
            event.StartTime.GetDateTimeString(),
            event.EndTime.GetDateTimeString(),
            to_string(event.ReqLevel),
            UnitKindText(event.UnitKind),
            NumberAndName(event.Prefix, tables.rares, &RareItemInfoRecord::RareName),
            NumberAndName(event.Suffix, tables.rares, &RareItemInfoRecord::RareName),
            FlagText(event.UseLastGameEndDate != 0),
            event.LastGameEndDate.GetDateTimeString(),
            FlagText(event.UseFixedPeriod != 0),
            to_string(event.FixedPeriod_DAY),
            to_string(event.CheckWithCharacterUID),
            to_string(event.iLevelMin),
            to_string(event.iLevelMax),
            to_string(event.LoginCheckNumber),
            event.GiveItemAtTime.GetTimeString()};
}
