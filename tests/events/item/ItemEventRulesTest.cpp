/*
 * Checks the item event rules without a window or database: which input is refused, what is built
 * from accepted input, and how an event is worded in the grid's cells. Refusal cases start from
 * one valid input and change a part of it.
 */
#include "events/item/ItemEventRules.h"

#include "events/item/ItemEventCells.h"
#include "tests/support/Basics.h"

namespace
{

using Input = ItemEventInput;

Input ValidInput()
{
    Input input{.event = NewItemEvent({2030, 5, 31}), .itemNum = 5, .count = 1};
    // Moves the end one second past the start. With equal times every case would stop at the time
    // error.
    input.event.EndTime.Second = 1;
    return input;
}

std::string Check(const std::function<void(Input&)>& change)
{
    Input input = ValidInput();
    change(input);
    // Item 5 is the only one that exists, so 6 stands for an unknown item in the cases below.
    const char* refusal = CheckItemEvent(input, [](std::int32_t itemNum) { return itemNum == 5; });
    return refusal ? refusal : "";
}

} // namespace

TEST(ItemEventRules, RefusesEachKindOfBadInput)
{
    // A level has to fit a byte: 255 passes, -1 and 256 do not.
    EXPECT_EQ(Check([](Input& i) { i.level = 255; }), "");
    EXPECT_EQ(Check([](Input& i) { i.event.EndTime = i.event.StartTime; }), "Time error !!");
    EXPECT_EQ(Check([](Input& i) { i.event.UnitKind = 0; }), "UnitKind error !!");
    EXPECT_EQ(Check([](Input& i) { i.count = -1; }), "Count error !!");
    EXPECT_EQ(Check([](Input& i) { i.level = -1; }), "Level error !!");
    EXPECT_EQ(Check([](Input& i) { i.level = 256; }), "Level error !!");
    EXPECT_EQ(Check([](Input& i) { i.conditions.requiredItem = {5, 0}; }), "Sub Event Required Item Setting error !!");
    EXPECT_EQ(Check([](Input& i) {
                  i.conditions.requiredItem = {6, 1};
              }),
              "Can't find Required ItemNum from ti_Item !!");
    EXPECT_EQ(Check([](Input& i) { i.conditions.playMinutes = 0; }), "Sub Event Play Time Setting error !!");
    EXPECT_EQ(Check([](Input& i) { i.event.iLevelMin = 1; }), "level setting Error !!");
    EXPECT_EQ(Check([](Input& i) { i.event.UseFixedPeriod = 1; }), "Fixed Period Setting Error !!");
    // The same fixed period is refused above for a new event's initial type, so the type decides.
    EXPECT_EQ(Check([](Input& i) { i.event.UseFixedPeriod = 1, i.event.ItemEventType = ITEM_EVENT_DAILY; }), "");
}

TEST(ItemEventRules, AnAtTimeEventDropsWhatItDoesNotTake)
{
    Input input = ValidInput();
    input.conditions.requiredItem = {5, 9};
    SITEM_EVENT_INFO& given = input.event;
    given.ItemEventType = ITEM_EVENT_AT_TIME;
    given.OnlyPCBang = given.UseLastGameEndDate = given.UseFixedPeriod = given.FixedPeriod_DAY = 1;
    given.MemberShip = given.NewMember = true;
    given.ChannelingServerID = 2;

    const SITEM_EVENT_INFO built = BuildItemEvent(input);
    EXPECT_FALSE(built.OnlyPCBang || built.UseLastGameEndDate || built.UseFixedPeriod || built.FixedPeriod_DAY ||
                 built.MemberShip || built.NewMember || built.ChannelingServerID);
    // The required item is kept while the other settings go. It takes two slots, type 2 for the
    // item and type 3 for its count, filled from the front; the unused slot stays 0.
    EXPECT_THAT(built.SubParamType, ElementsAre(2, 3, 0));
    EXPECT_THAT(built.SubParamValue, ElementsAre(5, 9, 0));
}

TEST(ItemEventRules, CellsShowWhatTheTablesLackAsNumbers)
{
    ListedItemEvent event{{.ItemEventType = 12, .SubParamType = {4}, .ItemNum = 77, .Prefix = 8}, true};
    const Texts cells = GetItemEventCells(event, {});
    EXPECT_THAT((Texts{cells[1], cells[2], cells[9], cells[14], cells[15]}),
                ElementsAre("12", "ITEM_EVENT_DES_UNKNOWN (0)", "77", "Gear", "8"));
}

TEST(ItemEventRules, UnitKindsShowAsTheirGearsInitials)
{
    // Each group of four bits is one gear, from the lowest up: B, M, A, I. One set bit in a group
    // is enough, so 0x0011 gives B and M, and 0xF0F0 gives M and I. "All" needs every bit: 0xFFFE
    // lacks one and is spelled out, although B still counts.
    for (const auto& [unitKind, text] : std::vector<std::pair<std::uint32_t, std::string>>{
             {0x0011, "B M Gear"}, {0xF0F0, "M I Gear"}, {0xFFFF, "All Gear"}, {0xFFFE, "B M A I Gear"}, {0, "Gear"}})
        EXPECT_EQ(GetItemEventCells({{.UnitKind = unitKind}, true}, {}).at(14), text) << unitKind;
}
