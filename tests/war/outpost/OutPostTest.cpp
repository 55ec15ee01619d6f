/*
 * Tests the rules for the next outpost war, then the window that applies them. Outpost 6016 leads
 * and 4303 is its pair: the time of the pair is derived from the leader and cannot be entered. An
 * update of either writes the pair's time anew. The window tests select a row by map number,
 * change fields, answer the restart question and compare calls and grid.
 */
#include "tests/war/WarWindowTest.h"
#include "war/outpost/OutPostRules.h"

namespace
{

class OutPostTest : public WarWindowTest
{
protected:
    static void Select(const Ui& ui, const std::string& map)
    {
        ui.ClickCell("outPostGrid", ui.RowWith("outPostGrid", 0, map));
        ui.Click("selectButton");
    }
};

// At 19:00:59 the pair's war at 20:00 is less than an hour off but still accepted, as the seconds
// are not counted. At 19:01 it is 59 minutes off, so the pair moves to the day after the leading
// war.
TEST(OutPostRules, ThePairedWarIsFourDaysEarlierUnlessThatIsWithinTheHour)
{
    const GameDateTime leading(2024, 6, 10, 20);
    EXPECT_EQ(GetPairedWarTime(leading, {2024, 6, 6, 19, 0, 59}), GameDateTime(2024, 6, 6, 20));
    EXPECT_EQ(GetPairedWarTime(leading, {2024, 6, 6, 19, 1}), GameDateTime(2024, 6, 11, 20));
}

TEST(OutPostRules, RefusesWrongOwnersAndTimes)
{
    // One hour after the current time of 12:00 is the earliest time accepted. The refusal for
    // 12:59:59 therefore prints 13:00:00 as its current time.
    const GameDateTime inAnHour(2024, 6, 5, 13);
    const struct
    {
        std::uint8_t influence;
        std::int32_t guild;
        GameDateTime time;
        const char* refusal;
    } cases[] = {
        {0, 0, inAnHour, ""},
        {4, 9, inAnHour, ""},
        {0, 5, inAnHour, "OutPost update error !!"},
        {2, 0, inAnHour, "OutPost update error !!"},
        {3, 5, inAnHour, "OutPost update error !!"},
        {0, 0, {2038, 1, 1}, "Invalid year !!(Support Year:1970~2037)"},
        {0,
         0,
         {2024, 6, 5, 12, 59, 59},
         "Invalid Time !!\r\nCurrent Time:2024-06-05 13:00:00\r\nUpdate Time:2024-06-05 12:59:59"},
    };
    for (const auto& each : cases)
    {
        const OutPostInfoRecord entered{.Influence = each.influence, .GuildUID = each.guild, .NextWarTime = each.time};
        EXPECT_EQ(PlanOutPostUpdate(entered, {}, {2024, 6, 5, 12}).refusal, each.refusal) << &each - cases;
    }
}

TEST_F(OutPostTest, TheLeadingOutpostTakesItsPairAlong)
{
    const Ui ui = Open("outPostButton");
    Select(ui, "6016");
    ui.Type("influenceEdit", "2");
    ui.Type("guildUidEdit", "1");
    // Cut to one byte, 257 would be stored as 1, so it has to be refused instead.
    ui.Type("nextWarTimeSetEdit", "257");
    ui.SetTime("nextWarTime", {2024, 6, 10, 20});
    ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre("Please enter an integer between 0 and 255."));

    ui.Type("nextWarTimeSetEdit", "3");
    Answer({true});
    ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre(RESTART));
    const std::string call = "vorn_PROCEDURE_080827_0269";
    // The pair is written first, four days before 10 June, and keeps its own influence 4, guild 2
    // and time set 1.
    EXPECT_THAT(Calls(call), ElementsAre(call + "('20240606 20:00:00.000', tinyint 1, tinyint 4, int 2, int 4303, int "
                                                "2002, tinyint 4, int 2, int 2002)",
                                         call + "('20240610 20:00:00.000', tinyint 3, tinyint 2, int 1, int 6016, int "
                                                "2003, tinyint 2, int 1, int 2003)"));
    EXPECT_THAT(ui.Rows("outPostGrid").at(2),
                ElementsAre("6016", "2003", "2024-05-31 22:00:00", "2024-06-10 20:00:00", "3", "2", "1"));
}

TEST_F(OutPostTest, ThePairedOutpostFollowsTheLeadingOne)
{
    // A date far off the rule shows that the update derives the time anew and does not keep the
    // stored one.
    Sql("UPDATE td_OutPost SET NextWarTime = '2024-07-01 00:00:00' WHERE MapIndex = 4303");
    const Ui ui = Open("outPostButton");
    Select(ui, "4303");
    EXPECT_FALSE(ui.IsEnabled("nextWarTime"));
    Answer({true});
    ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre(RESTART));
    // The leader's war is on 7 June at 20:00. Four days earlier would be 3 June, already past, so
    // the pair gets 8 June.
    EXPECT_THAT(ui.ColumnOf("outPostGrid", 3),
                ElementsAre("2024-06-08 20:00:00", "2024-06-08 20:00:00", "2024-06-07 20:00:00"));
}

TEST_F(OutPostTest, TheRightIsCheckedBeforeAndAfterTheQuestion)
{
    const Ui ui = Open("outPostButton");
    Select(ui, "4301");
    Answer({true});
    // The user changes while the question is open, so the yes comes from someone without the
    // right. The second click is denied before it asks, hence one RESTART and two DENIED.
    DuringNextBox([this] { LogIn("gm"); });
    ui.Click("updateButton");
    ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre(RESTART, DENIED, DENIED));
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0269"), IsEmpty());
}

} // namespace
