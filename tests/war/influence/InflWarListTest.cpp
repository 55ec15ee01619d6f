/*
 * Tests the list of nations at war and its two resets, for the war data and for the monthly fame
 * of guilds. A reset starts with a question, and without a queued yes nothing is called. The war
 * reset then runs its procedures in a fixed order, tells the result of each, and reloads the list
 * whether it finished or stopped at a failure. The checks compare that order, the messages and
 * what is left in the tables.
 */
#include "tests/war/WarWindowTest.h"

#include <QScrollBar>

namespace
{

using InflWarListTest = WarWindowTest;

const std::string WAR_QUESTION = "IMServer and FieldServer must be shutdown if you want to initialize InfluenceWar "
                                 "Data.\n\n  IMServer and FieldServer is shutdowned?";

TEST_F(InflWarListTest, ListsTheNationsAndKeepsTheResetsFromAGameMaster)
{
    // 40000 is above 32767, the top of a signed 16-bit number, so it would show as negative if it
    // were read as one.
    Sql("UPDATE td_InfluenceWar SET ConsecutiveVictories = 40000 WHERE InfluenceType = 2");
    LogIn("gm");
    FromUserManagement("influenceWarListButton", [](Ui list) {
        EXPECT_EQ(list.Rows("warGrid"),
                  (TextRows{{"Carthen", "10061", "3", "184250", "40000", "Aria(101)", "(0)", "(0)"},
                            {"Oswyn", "10061", "2", "171900", "0", "(0)", "Bolt(103)", "(0)"}}));
        EXPECT_THAT(list.EnabledButtons(), ElementsAre("Reload", "A Leader Election", "DeclarationOfWar", "OK"));
        // A scroll bar with maximum 0 has nowhere to go.
        EXPECT_EQ(list.Grid("warGrid").horizontalScrollBar()->maximum(), 0); // Every title shows whole.
    });
}

TEST_F(InflWarListTest, ShowsALeaderWhoseNameFillsItsColumnWhole)
{
    // Cut to 19 bytes, the leader would read as the character who has those.
    Sql("UPDATE td_Character SET CharacterName = 'AriaAriaAriaAriaAria' WHERE UniqueNumber = 101");
    FromUserManagement("influenceWarListButton",
                       [](Ui list) { EXPECT_EQ(list.Rows("warGrid").at(0).at(5), "AriaAriaAriaAriaAria(101)"); });
}

TEST_F(InflWarListTest, OnlyYesRunsTheTenStepsOfTheReset)
{
    FromUserManagement("influenceWarListButton", [this](Ui list) {
        ForgetCalls();
        // No answer is queued for these two clicks, so both questions count as declined.
        list.Click("initWarButton");
        list.Click("initFameButton");
        EXPECT_THAT(Told(), ElementsAre(WAR_QUESTION, HasSubstr("initialize all Monthly Guild Fame.\n\n")));
        EXPECT_THAT(Calls(), IsEmpty());

        Answer({true});
        list.Click("initWarButton");
        // Ten steps, then vorn_PROCEDURE_080827_0007, which loads the list again.
        EXPECT_EQ(Calls(), (Texts{"vorn_PROCEDURE_080827_0008()", "vorn_InitSPLevel(tinyint 82, tinyint 5)",
                                  "vorn_DeleteLeaderItem()", "vorn_deleteAllWarpableUserList()",
                                  "vorn_InitCityLeaderForInflLeader()", "vorn_InitVoterList()",
                                  "vorn_InitLeaderCandidate()", "vorn_log_InitMSWar()", "vorn_log_InitSPWar()",
                                  "vorn_ResetDeclarationOfWarByAdminTool()", "vorn_PROCEDURE_080827_0007()"}));
        const Texts told = Told();
        // The question, one message for each of the ten steps, and the final success.
        EXPECT_THAT(told, SizeIs(12));
        EXPECT_EQ(told.back(), "Success !!(Init_InflWarList)");
        EXPECT_THAT(list.Rows("warGrid").at(0), ElementsAre("Carthen", "10061", "0", "0", "0", "(0)", "(0)", "(0)"));

        Answer({true});
        list.Click("initFameButton");
        // The fame reset tells nothing after its question, so the table has to prove that it
        // worked.
        EXPECT_THAT(Told(), SizeIs(1));
        EXPECT_EQ(SqlValue("SELECT max(MonthlyFame) FROM td_Guild"), "0");
    });
}

TEST_F(InflWarListTest, AFailedStepEndsTheResetAndReloadsTheList)
{
    // The fourth step fails. The three before it stay done, so the reloaded list already shows 0
    // in column 3.
    FailCall("vorn_deleteAllWarpableUserList");
    FromUserManagement("influenceWarListButton", [this](Ui list) {
        Answer({true});
        list.Click("initWarButton");
        EXPECT_THAT(Told(), ElementsAre(WAR_QUESTION, "Success !!(DBInitAllInflWarData_)",
                                        "Success !!(Init Strategy Point Level)", "Success !!(DeleteLeaderItem_)",
                                        "DB Execute Error !!(vorn_deleteAllWarpableUserList_)"));
        EXPECT_THAT(list.ColumnOf("warGrid", 3), ElementsAre("0", "0"));
    });
    // Clearing the voters is the sixth step, which is not reached, so the three votes are still
    // there.
    EXPECT_EQ(SqlValue("SELECT count(*) FROM td_Voter"), "3");
}

} // namespace
