/*
 * Checks the window that holds the summon times of the week and the plan of the current day. The
 * tests edit days, draw a plan, cancel or restore single summons, and save. A save stores seven
 * days and then one row for each map, and sends a change message. Reopening the window shows
 * whether what was stored is what was displayed.
 */
#include "tests/war/WarWindowTest.h"

namespace
{

using StrategyPointTest = WarWindowTest;

TEST_F(StrategyPointTest, PlansTodayAndSavesTheWeekAndThePlan)
{
    Ui ui = Open("strategyPointButton");
    ui.SetTime("mondayStart", {0, 0, 0, 9, 5});
    ui.Type("mondayCruEdit", "9");
    // Copies Monday to the other days and cuts the counts to what fits: the 9 typed shows up as 2
    // on Saturday.
    ui.Click("mondayApplyButton");
    EXPECT_EQ(ui.Text("saturdayCruEdit"), "2");
    ui.SetTime("wednesdayEnd", {0, 0, 0, 9, 45});
    ui.Click("planButton");
    EXPECT_EQ(ui.Text("wednesdayOsnEdit"), "1");
    // Today is a Wednesday, now open from 09:05 to 09:45. Summons lie 30 minutes apart, so two
    // fit, and the other two maps get none.
    EXPECT_THAT(ui.ColumnOf("summonGrid", 2),
                testing::UnorderedElementsAre("2024-06-05 09:05:00", "2024-06-05 09:35:00", "0000-00-00 00:00:00",
                                              "0000-00-00 00:00:00"));
    // Row 0 is the heading, and a click on it sorts by that column. Sorted by map number, the rows
    // can be compared with those of the reopened window.
    ui.ClickCell("summonGrid", 0, 1);
    const TextRows plan = ui.Rows("summonGrid");

    ForgetCalls();
    // Return must not save, even with the button in focus.
    ui.Find("saveButton").setFocus();
    ui.PressKey(Qt::Key_Return);
    EXPECT_THAT(Calls(), IsEmpty());
    ui.Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre("Save Success!!"));
    EXPECT_FALSE(ui.IsOpen());
    EXPECT_THAT(Calls(), SizeIs(7 + 4));
    // The days are stored from Sunday as 0, so the fourth call is Wednesday.
    EXPECT_EQ(
        Calls().at(3),
        "vorn_UpdateRenewalStrategyPointSummonTime(tinyint 3, '09:05:0.000', '09:45:0.000', tinyint 1, tinyint 1)");
    EXPECT_EQ(WaitForMessage(0xB01D), Hex("1D B0 76 6F 72 6E 32 5F 64 62 5F 31 00 00 00 00 00 00 00 00 00 00"));

    ui = Open("strategyPointButton");
    EXPECT_EQ(ui.Rows("summonGrid"), plan);
    EXPECT_EQ(ui.Find<CDateTimeField>("sundayStart").Value().GetTimeString(), "09:05:00");
}

TEST_F(StrategyPointTest, OnlyASummonThatLiesAheadCanBeCancelledAndRestored)
{
    // Exactly the time of the first summon, which therefore no longer lies ahead.
    m_now = {2024, 6, 5, 19, 20};
    const Ui ui = Open("strategyPointButton");
    EXPECT_EQ(ui.Rows("summonGrid"), (TextRows{{"Amber Flats", "3002", "2024-06-05 19:20:00", "CRU", "Waiting"},
                                               {"Kiln Valley", "3003", "0000-00-00 00:00:00", "CRU", "Finish"},
                                               {"Frost Shelf", "3017", "2024-06-05 22:10:00", "OSN", "Waiting"}}));
    // Three clicks give two menus, since the heading in row 0 has none. Brackets mark an entry
    // that is disabled.
    for (const int row : {0, 1, 3})
        ui.RightClickCell("summonGrid", row);
    EXPECT_THAT(Told(), ElementsAre("menu: (Summon)|(Cancel)", "menu: (Summon)|Cancel"));

    for (const auto& [command, shown] : {std::pair("Cancel", "Finish"), {"Summon", "Waiting"}, {"Cancel", "Finish"}})
    {
        ui.ClickCell("summonGrid", 0, 0); // By name, it is the second.
        ChooseFromNextMenu(command);
        ui.RightClickCell("summonGrid", 2);
        // The third row is Frost Shelf again, so the command hit the right summon in the sorted
        // grid, and the grid then went back to the order of the maps.
        EXPECT_THAT(ui.ColumnOf("summonGrid", 4), ElementsAre("Waiting", "Finish", shown));
    }
    ui.Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre("Save Success!!"));
    const std::string call = "vorn_UpdateRenewalStrategyPointSummonInfo";
    // A cancelled summon keeps its time and loses only its two flags, which is why it can be
    // restored.
    EXPECT_THAT(Calls(call), ElementsAre(call + "(smallint 3002, tinyint 1, '20240605 19:20:00.000', tinyint 1)",
                                         call + "(smallint 3003, tinyint 0, '00000000 00:00:00.000', tinyint 0)",
                                         call + "(smallint 3017, tinyint 0, '20240605 22:10:00.000', tinyint 0)"));
}

TEST_F(StrategyPointTest, SuccessTakesTheLoadsTheStoresAndTheMessage)
{
    FailCall("vorn_LoadRenewalStrategyPointMapInfluenceInfo");
    Open("strategyPointButton").Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(vorn_LoadStrategyPointMapInfluenceInfo)", UNLOADED));

    FailCall("vorn_UpdateRenewalStrategyPointSummonTime");
    Open("strategyPointButton").Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(vorn_UpdateRenewalStrategyPointSummonTime)", "Save Fail!!"));
    // The change is announced even though one of the stores failed.
    WaitForMessage(T_PA_ADMIN_STRATRGYPOINT_INFO_CHANGE);

    const Ui ui = Open("strategyPointButton");
    // Here the stores report no error, but the message can't be sent, and that alone makes the
    // save a failure.
    StartClient().Click("disconnectButton");
    ui.Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre("Save Fail!!"));
}

} // namespace

TEST_F(StrategyPointTest, ANullTimeOfTheWeekSurvivesASave)
{
    Sql("UPDATE td_StrategyPointSummonTime SET StartTime = NULL WHERE DayOfWeek = 1");
    const Texts before = Sql("SELECT * FROM td_StrategyPointSummonTime WHERE DayOfWeek = 1").at(0);
    const Ui ui = Open("strategyPointButton");
    ui.Find<CDateTimeField>("tuesdayStart").TimePicker()->setTime({0, 0}); // Midnight, which is no NULL.
    ui.Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre("Save Success!!"));
    // The untouched NULL is written back as NULL, while Tuesday, set to midnight by hand, gets a
    // real time on the day 1900-01-01.
    EXPECT_EQ(Sql("SELECT * FROM td_StrategyPointSummonTime WHERE DayOfWeek = 1").at(0), before);
    EXPECT_EQ(SqlValue("SELECT StartTime FROM td_StrategyPointSummonTime WHERE DayOfWeek = 2"), "1900-01-01 00:00:00");
}
