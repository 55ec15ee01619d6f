/*
 * Checks the date rules for declarations of war on their own, then the window that edits them,
 * opened from the war list. The window tests forget earlier calls, queue answers for the coming
 * questions, work the controls, and compare the messages told with the database calls recorded.
 * Told() empties its list when read, while Calls() keeps its entries until ForgetCalls(), so the
 * order of these steps decides what an expectation sees. A confirmed update is followed by a
 * reload, so the grid can be checked straight after it.
 */
#include "tests/war/WarWindowTest.h"
#include "war/declaration/Declarations.h"

namespace
{

using DeclarationTest = WarWindowTest;

TEST(DeclarationRules, TimesStayWithinTheirSteps)
{
    const GameDateTime start(2024, 3, 1);
    const GameDateTime end(2024, 3, 8);
    const GameDateTime lastSecond(2024, 3, 7, 23, 59, 59);
    // The end of step 5 bounds the steps after it: 6 and 99 may begin on 8 March at 00:00, but not
    // one second earlier. The entry for step 0 has the same end and yet does not hold back step 1
    // or 3, which may begin on 1 March.
    const std::vector<SDECLARATION_OF_WAR> steps{{.Influence = 2, .WarStep = 0, .StepEnd = end},
                                                 {.Influence = 2, .WarStep = 5, .StepStart = start, .StepEnd = end}};
    for (const auto& [step, time, valid] : {std::tuple(6, lastSecond, false),
                                            {6, end, true},
                                            {99, lastSecond, false},
                                            {99, end, true},
                                            {1, start, true},
                                            {3, start, true}})
        EXPECT_EQ(IsValidStepStart(steps, static_cast<std::uint8_t>(step), time), valid) << step;

    // The mothership war has to begin strictly inside its own step, so both limits are refused and
    // the last second is taken. The list has no step 5 for influence 4, hence no limits, and the
    // same end is accepted.
    EXPECT_FALSE(IsValidMothershipWarStart(steps, 2, 5, start));
    EXPECT_FALSE(IsValidMothershipWarStart(steps, 2, 5, end));
    EXPECT_TRUE(IsValidMothershipWarStart(steps, 2, 5, lastSecond));
    EXPECT_TRUE(IsValidMothershipWarStart(steps, 4, 5, end));
}

TEST_F(DeclarationTest, TheChangesTakeTheWidthBelowTheGrid)
{
    FromWarList("declarationButton", [](Ui ui) {
        // Pending layout events have to run first, or the widths read below may not be the final
        // ones.
        QCoreApplication::processEvents();
        int groups = 0;
        for (const QGroupBox* group : ui.Window()->findChildren<QGroupBox*>())
            groups += group->width();
        EXPECT_GE(groups, ui.Find("declarationGrid").width() * 9 / 10);
    });
}

TEST_F(DeclarationTest, StoresEachOfTheFourChanges)
{
    FromWarList("declarationButton", [this](Ui ui) {
        EXPECT_THAT(ui.Rows("declarationGrid").at(1),
                    ElementsAre("2", "Oswyn", "1", "48000", "2052200", "3003", "2024-03-01 00:00:00",
                                "2024-03-08 00:00:00", "2024-03-03 20:00:00", "2024-03-03 22:00:00", "2", "1", "LOSS"));
        EXPECT_THAT(ui.ColumnOf("declarationGrid", 12), ElementsAre("WIN", "LOSS", ""));
        EXPECT_EQ(ui.Text("forbidDay"), "Wednesday");

        // The first recorded call is the update itself. The calls of the reload come behind it, so
        // index 0 is the one to compare.
        const auto update = [&](const char* button) {
            ForgetCalls();
            Answer({true});
            ui.Click(button);
            EXPECT_THAT(Told(), ElementsAre(RESTART));
            return Calls().at(0);
        };
        ui.Choose("forbidDay", "Saturday");
        // The date parts are zero because the field sets a time of day; the call carries 5 June
        // 2024 as its day. The start goes along in the same call, although it was not touched.
        ui.SetTime("forbidEnd", {0, 0, 0, 13, 5, 7});
        EXPECT_EQ(update("updateForbidButton"), "vorn_UpdateForbidTimeDeclarationOfWarByAdminTool(tinyint 6, "
                                                "'20240605 08:00:00.000', '20240605 13:05:07.000')");
        // Row 0 holds the titles, so row 3 is the third declaration, which Rows() gives at index
        // 2.
        ui.ClickCell("declarationGrid", 3);
        ui.Click("selectButton");
        ui.Type("selectCountEdit", "5");
        EXPECT_EQ(update("updateSelectButton"),
                  "vorn_UpdateSelectCountDeclarationOfWarByAdminTool(tinyint 4, tinyint 2, tinyint 5)");
        ui.SetTime("mothershipStart", {2024, 3, 12, 19, 30});
        EXPECT_EQ(update("updateMSStartButton"),
                  "vorn_UpdateMSWarStartDeclarationOfWarByAdminTool(tinyint 4, tinyint 2, '20240312 19:30:00.000')");
        // Moving a step moves what hangs on it. The mothership war, just stored for 12 March
        // 19:30, shows on 13 March below, and the step ends seven days after its new start.
        ui.SetTime("stepStart", {2024, 3, 9});
        EXPECT_EQ(update("updateStepStartButton"),
                  "vorn_UpdateStepDeclarationOfWarByAdminTool(tinyint 2, '20240309 00:00:00.000')");
        EXPECT_THAT(ui.Rows("declarationGrid").at(2),
                    ElementsAre("3", "Oswyn", "2", "61000", "2052300", "3017", "2024-03-09 00:00:00",
                                "2024-03-16 00:00:00", "2024-03-13 19:30:00", "2024-03-13 21:30:00", "5", "0", ""));
    });
}

TEST_F(DeclarationTest, RefusalsCallNothing)
{
    FromWarList("declarationButton", [this](Ui ui) {
        ForgetCalls();
        const auto refusal = [&](const char* button) {
            // With a yes waiting, an update that is wrongly let through would reach the database
            // and break the check for no calls at the end.
            Answer({true});
            ui.Click(button);
            return Told().back();
        };
        // No row has been clicked yet, so there is nothing to select and the update has no target.
        ui.Click("selectButton");
        EXPECT_EQ(refusal("updateStepStartButton"), "Check Update Select");

        ui.ClickCell("declarationGrid", 3);
        ui.Click("selectButton");
        ui.Click("updateSelectButton"); // Cancelled.
        // Step 1 ends on 8 March at 00:00, so this start for step 2 is one second too early.
        ui.SetTime("stepStart", {2024, 3, 7, 23, 59, 59});
        EXPECT_EQ(refusal("updateStepStartButton"), "Invaild MSStep Time");
        ui.SetTime("mothershipStart", {2024, 3, 15});
        EXPECT_EQ(refusal("updateMSStartButton"), "Invaild MSStart Time");
        ui.Type("selectCountEdit", "6");
        EXPECT_EQ(refusal("updateSelectButton"), "Please enter an integer between 0 and 5.");

        // Times that the database did not have, on the first step, which takes any start.
        ui.ClickCell("declarationGrid", 1);
        ui.Click("selectButton");
        ui.SetTime("stepStart", {});
        EXPECT_EQ(refusal("updateStepStartButton"), "Invaild MSStep Time");
        ui.SetTime("mothershipStart", {});
        EXPECT_EQ(refusal("updateMSStartButton"), "Invaild MSStart Time");
        // Calls were last forgotten at the start, so this covers the cancelled update as well as
        // the refused ones.
        EXPECT_THAT(Calls(), IsEmpty());
    });
}

TEST_F(DeclarationTest, AHalfThatFailedToLoadStopsOnlyItsOwnUpdates)
{
    // The window loads when it opens, so the failure has to be set before. It strikes one call:
    // the reload after the update further down gets the forbidden time.
    FailCall("vorn_Load_DeclarationOfWarForbidTimeInfo");
    FromWarList("declarationButton", [this](Ui ui) {
        ForgetCalls();
        // One answer is enough for two clicks, since the UNLOADED refusal asks nothing and leaves
        // the yes for the restart question.
        Answer({true});
        ui.Click("updateForbidButton");
        ui.ClickCell("declarationGrid", 3);
        ui.Click("selectButton");
        ui.Type("selectCountEdit", "5");
        ui.Click("updateSelectButton");
        EXPECT_THAT(Told(), ElementsAre(UNLOADED, RESTART));
        EXPECT_THAT(Calls(), ElementsAre(HasSubstr("vorn_UpdateSelectCountDeclarationOfWarByAdminTool(tinyint 4, "
                                                   "tinyint 2, tinyint 5)"),
                                         HasSubstr("vorn_Load_DeclarationOfWarInfo"),
                                         HasSubstr("vorn_Load_DeclarationOfWarForbidTimeInfo")));
        EXPECT_EQ(ui.Rows("declarationGrid").at(2).at(10), "5");

        // The reload after a good update fails on the declarations: the forbidden time that did load stays usable.
        FailCall("vorn_Load_DeclarationOfWarInfo");
        // Two answers serve three clicks: the first forbidden time is stored, its reload loses the
        // declarations, the select count is refused without a question, and the second forbidden
        // time is stored.
        Answer({true, true});
        ui.Click("updateForbidButton");
        ui.Click("updateSelectButton");
        ui.Click("updateForbidButton");
        EXPECT_THAT(Told(), ElementsAre(RESTART, UNLOADED, RESTART));
        EXPECT_THAT(Calls("vorn_UpdateForbidTimeDeclarationOfWarByAdminTool"), SizeIs(2));
        // This one call dates from the first half of the test; the click after the failed reload
        // added none.
        EXPECT_THAT(Calls("vorn_UpdateSelectCountDeclarationOfWarByAdminTool"), SizeIs(1));
    });
}

} // namespace

TEST_F(DeclarationTest, ANullForbidTimeSurvivesAnUpdateOfTheOther)
{
    Sql("UPDATE td_DeclarationOfWarForbidTime SET ForbidStart = NULL");
    FromWarList("declarationButton", [this](Ui ui) {
        ui.SetTime("forbidEnd", {0, 0, 0, 13, 5, 7});
        Answer({true});
        ui.Click("updateForbidButton");
        EXPECT_THAT(Told(), ElementsAre(RESTART));
    });
    // The missing start has to travel as NULL, not as some time of day, or saving the end alone
    // would invent a start. Day 3 is the Wednesday that the window shows.
    EXPECT_THAT(Calls("vorn_UpdateForbidTimeDeclarationOfWarByAdminTool"),
                ElementsAre("vorn_UpdateForbidTimeDeclarationOfWarByAdminTool(tinyint 3, NULL, "
                            "'20240605 13:05:07.000')"));
    EXPECT_EQ(SqlValue("SELECT coalesce(ForbidStart, 'NULL') FROM td_DeclarationOfWarForbidTime"), "NULL");
}
