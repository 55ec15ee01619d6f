/*
 * Drives the event monster window through its grid, right-click menu and editor, and checks both
 * the procedure calls that result and the rows that come back. Plans for a dialog, a menu choice
 * or a failing call are made before the click that meets them. Told() hands over the messages
 * gathered so far and empties the list, so the order in which it is read matters.
 */
#include "tests/events/EventTest.h"

class EventMonsterTest : public EventTest
{
protected:
    void OpenMonsters() { m_ui = Open("eventMonsterButton"); }
};

TEST_F(EventMonsterTest, AnEventIsStoredAndComesBackEqual)
{
    OpenMonsters();
    OnNextDialog([](Ui editor) {
        // The period is left alone here, so the expected times are the editor's own: one day,
        // starting 2030-05-31 09:41:27.
        editor.Choose("serverGroupChoice", "10063");
        editor.Check("exceptInfluenceCheck", false);
        TypeAll(editor, {{"mapEdit", "40000"},
                         {"minLevelEdit", "200"},
                         {"maxLevelEdit", "0"},
                         {"monsterEdit", "2000300"},
                         {"countEdit", "100"},
                         {"delayEdit", "600"},
                         {"probabilityEdit", "10000"}});
        PressOk(editor);
    });
    m_ui.Click("addButton");
    // The map number goes out as a signed 16-bit value: 40000 - 65536 = -25536, and the grid must
    // turn it back into 40000. A typed probability of 10000 is sent as 9999. The closing
    // parenthesis is left off so that the modify call can append the event's number.
    const std::string values = "(int 10063, '20300531 09:41:27.000', '20300601 09:41:27.000', smallint -25536, "
                               "tinyint 200, tinyint 0, int 5, int 2000300, int 100, int 600, int 9999";
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0051"), ElementsAre("vorn_PROCEDURE_080827_0051" + values + ")"));

    OpenMonsters();
    EXPECT_THAT(m_ui.Rows("eventGrid").at(1),
                ElementsAre("2", "10063", "2030-05-31 09:41:27", "2030-06-01 09:41:27", "40000", "200", "0", "5",
                            "2000300(Canyon Ray)", "100", "600", "9999"));

    // Descending order brings event 2 to grid row 1, so the modify must find its event by the
    // row's content and not by its position.
    m_ui.Grid("eventGrid").SortItems(0, false);
    Command(1, "Modify EventMonster", PressOk);
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0052"), ElementsAre("vorn_PROCEDURE_080827_0052" + values + ", int 2)"));

    // Event 2 is what remains below, so row 1 is event 1 by now: the descending order did not
    // outlast the modify.
    Command(1, "Delete EventMonster");
    Command(-1, "Delete EventMonster");
    EXPECT_THAT(Told(), ElementsAre("Please, select valid item !!"));
    EXPECT_THAT(m_ui.ColumnOf("eventGrid", 0), ElementsAre("2"));
}

TEST_F(EventMonsterTest, TheEditorRefusesWhatIsOutOfRange)
{
    // With a maximum of 50, a minimum of 51 breaks the level order. A maximum of 0 does not count
    // as a bound: the first test stores 200 with 0.
    Sql("UPDATE td_EventMonster SET ReqMaxLevel = 50");
    OpenMonsters();
    Command(1, "Modify EventMonster", [this](Ui editor) {
        for (const auto& [name, text, told] : std::vector<std::array<const char*, 3>>{
                 {"mapEdit", "65536", "Please enter an integer between 0 and 65535."},
                 {"maxLevelEdit", "256", "Please enter an integer between 0 and 255."},
                 {"minLevelEdit", "51", "Invalid range level !!"},
                 {"monsterEdit", "42", "Invalid MonsterNum(42) !!"},
                 {"countEdit", "0", "Invalid MonsterCount !!"},
                 {"countEdit", "101", "Invalid MonsterCount !!"},
                 {"delayEdit", "0", "Invalid DelayTime !!(1 ~ 600)"},
                 {"delayEdit", "601", "Invalid DelayTime !!(1 ~ 600)"},
                 {"probabilityEdit", "-1", "Invalid Probability !!(0 ~ 10000)"},
                 {"probabilityEdit", "65537", "Invalid Probability !!(0 ~ 10000)"},
             })
        {
            // Putting the old text back leaves one wrong field per round, so a message can't stem
            // from an earlier entry.
            const std::string before = editor.Text(name);
            editor.Type(name, text);
            PressOk(editor);
            EXPECT_THAT(Told(), ElementsAre(told));
            editor.Type(name, before);
        }
        editor.SetTime("periodEnd", {2020, 1, 1});
        PressOk(editor);
        EXPECT_THAT(Told(), ElementsAre("Invalid period !!"));
    });
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0052"), IsEmpty());
}

TEST_F(EventMonsterTest, ReloadRecoversFromAFailedLoad)
{
    // Monster 42 is not known, yet a stored row that names it must still be listed.
    Sql("UPDATE td_EventMonster SET MonsterNum = 42");
    // The failure comes after the rows have been delivered; the grid must stay empty and not show
    // a partial load. The plan is used up by the opening, so the reload succeeds.
    FailCall("vorn_PROCEDURE_080827_0073", Fault::FailAfterRows);
    OpenMonsters();
    EXPECT_THAT(Told(), ElementsAre("[Error] LoadEventMonsterFromDB_ LoadEventMonster error !!"));
    EXPECT_THAT(m_ui.Rows("eventGrid"), IsEmpty());
    m_ui.Click("reloadButton");
    EXPECT_THAT(m_ui.ColumnOf("eventGrid", 8), ElementsAre("42(Unknown Monster)"));
}

TEST_F(EventMonsterTest, ANullStartSurvivesAnUntouchedModify)
{
    // Pressing OK without touching the start must send NULL again, not a time that the editor
    // filled in.
    Sql("UPDATE td_EventMonster SET StartTime = NULL");
    OpenMonsters();
    Command(1, "Modify EventMonster", PressOk);
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0052"), ElementsAre(HasSubstr("(int 0, NULL, '20200201 00:00:00.000',")));
    EXPECT_THAT(Sql("SELECT StartTime, EndTime FROM td_EventMonster"),
                ElementsAre(ElementsAre("NULL", "2020-02-01 00:00:00")));
}
