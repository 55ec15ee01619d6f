/*
 * Tests the monthly armor events, first the rule that ties the option's days to the period and
 * then the window that edits them. The window tests work the controls by object name, as a user
 * would, and check the recorded procedure calls, the messages shown and the rows in the database.
 * The same insert button stores new events and modified ones, so several tests are about which
 * armor, option and event number it sends. Grid rows count from 1, below the header.
 */
#include "events/armor/MonthlyArmorRules.h"
#include "tests/events/EventTest.h"

#include <QTest>

namespace
{

const std::string HULL = "Hull Blessing : [7311001]";
const std::string SIEGE = "Siege Blessing : [7311002]";

class MonthlyArmorTest : public EventTest
{
protected:
    void OpenArmors() { m_ui = Open("monthlyArmorButton"); }

    void PickArmor(const char* itemNum) { m_ui.ClickCell("armorGrid", m_ui.RowWith("armorGrid", 1, itemNum)); }

    void Insert(const char* armor, const std::string& option)
    {
        PickArmor(armor);
        m_ui.Choose("optionChoice", option);
        m_ui.Click("insertButton");
    }

    void Modify(int row)
    {
        m_ui.ClickCell("eventGrid", row);
        m_ui.Click("modifyButton");
    }

    Texts Search(const char* kind, const char* text)
    {
        m_ui.Choose("searchKind", kind);
        m_ui.Type("searchEdit", text);
        // With the focus on the insert button, Return must still search and not insert.
        m_ui.Find("insertButton").setFocus();
        m_ui.PressKey(Qt::Key_Return);
        return m_ui.ColumnOf("armorGrid", 1);
    }
};

} // namespace

// SetPeriod widens a period to whole hours, from :00:00 of the first to :59:59 of the last. From
// 15 March 0:00 to 13 April 23:59:59 is more than 29 days, so 30 are needed. 7:50 to 7:10 would be
// under 29 days as given, but becomes 7:00:00 to 7:59:59 and is over. In the last case the days,
// taken as seconds, would overflow 32 bits.
TEST(MonthlyArmorRules, TheOptionMustOutlastThePeriod)
{
    const auto outlasts = [](GameDateTime start, GameDateTime end, std::int32_t days) {
        SMONTHLY_ARMOR_EVENT event{.OptionDays = days};
        SetPeriod(event, start, end);
        return OptionOutlastsPeriod(event);
    };
    EXPECT_TRUE(outlasts({2030, 3, 15}, {2030, 4, 13, 23}, 30));
    EXPECT_FALSE(outlasts({2030, 3, 15}, {2030, 4, 13, 23}, 29));
    EXPECT_TRUE(outlasts({2030, 3, 15, 7}, {2030, 4, 13, 6}, 29));
    EXPECT_FALSE(outlasts({2030, 3, 15, 7, 50}, {2030, 4, 13, 7, 10}, 29));
    EXPECT_TRUE(outlasts({2050, 1, 1}, {2060, 1, 1}, INT32_MAX));
}

TEST_F(MonthlyArmorTest, AnEventIsStoredAndComesBackEqual)
{
    LogIn("monitor");
    OpenArmors();
    EXPECT_THAT(Calls(), Contains("vorn_GetMonthlyArmorList(int 194, tinyint 20)"));
    EXPECT_THAT(Calls(), Contains("vorn_GetMonthlyOptionList(int 600, int 601, int 602)"));
    m_ui.SetTime("periodStart", {2030, 6, 2, 7, 8, 9});
    m_ui.SetTime("periodEnd", {2030, 7, 3, 20, 21, 22});
    PickArmor("7310001");
    m_ui.Type("optionDaysEdit", "45");
    // Picks the armor a second time, and the 45 typed before must survive that.
    Insert("7310001", HULL);

    OpenArmors();
    EXPECT_THAT(m_ui.Rows("eventGrid").at(1),
                ElementsAre("2", "2030-06-02 07:00:00", "2030-07-03 20:59:59", "45", "Aurora Veil : [7310001]", HULL));
    Modify(2);
    EXPECT_EQ(m_ui.Text("eventNumEdit"), "2");
    EXPECT_FALSE(m_ui.IsEnabled("eventGrid") || m_ui.IsEnabled("deleteButton"));
    // Nothing was edited, so the call must repeat the first one's values; only the event number
    // differs, 0 for a new event and 2 for the stored one.
    m_ui.Click("insertButton");
    const std::string values = ", '20300602 07:00:00.000', '20300703 20:59:59.000', int 7310001, int 9101, "
                               "int 7311001, int 45)";
    EXPECT_THAT(Calls("vorn_InsertMonthlyArmorEvent"), ElementsAre("vorn_InsertMonthlyArmorEvent(int 0" + values,
                                                                   "vorn_InsertMonthlyArmorEvent(int 2" + values));

    // The first answer is no, and the event has to be there still for the second round to ask
    // about it again.
    for (const bool answer : {false, true})
    {
        m_ui.ClickCell("eventGrid", 1);
        EXPECT_FALSE(m_ui.IsEnabled("insertButton"));
        Answer({answer});
        m_ui.Click("deleteButton");
        EXPECT_THAT(Told(), ElementsAre(" [ EventNum : 1 ] : Are you sure you want to delete it ? "));
    }
    EXPECT_THAT(m_ui.ColumnOf("eventGrid", 0), ElementsAre("2"));
}

TEST_F(MonthlyArmorTest, FindsArmorsAndOffersTheOptionsThatFit)
{
    OpenArmors();
    PickArmor("7310001");
    EXPECT_THAT(m_ui.Entries("optionChoice"), ElementsAre(HULL, "Bomber Blessing : [7311004]"));
    PickArmor("7310002");
    EXPECT_THAT(m_ui.Entries("optionChoice"), ElementsAre(HULL, SIEGE));
    // Moving through the grid with the keyboard has to refill the options just as a click does.
    QTest::keyClick(&m_ui.Grid("armorGrid"), Qt::Key_Down);
    EXPECT_THAT(m_ui.Entries("optionChoice"), ElementsAre("Crown Blessing : [7311003]"));

    // The name search minds upper and lower case; the number search also finds a part of the
    // number.
    EXPECT_THAT(Search("Name", "Aurora"), ElementsAre("7310001", "7310003"));
    EXPECT_THAT(Search("Name", "aurora"), IsEmpty());
    EXPECT_THAT(Search("ItemIndex", "02"), ElementsAre("7310002"));
    m_ui.Click("resetButton");
    EXPECT_THAT(m_ui.Rows("armorGrid"), SizeIs(3));
    EXPECT_FALSE(m_ui.IsEnabled("optionChoice"));
}

TEST_F(MonthlyArmorTest, ModifyTakesTheEventsOwnArmorAndOption)
{
    OpenArmors();
    // Hides armor 7310002, which belongs to the event, and then another armor and option are
    // picked. Modify has to bring the hidden armor back and replace both choices, or the event
    // would be stored with the wrong ones.
    Search("Name", "Aurora");
    PickArmor("7310001");
    m_ui.Choose("optionChoice", "Bomber Blessing : [7311004]");
    Modify(1);
    EXPECT_THAT(m_ui.Entries("optionChoice"), ElementsAre(HULL, SIEGE));
    EXPECT_EQ(m_ui.Grid("armorGrid").GetSelectedRow(), m_ui.RowWith("armorGrid", 1, "7310002"));
    m_ui.Click("insertButton");
    EXPECT_THAT(Calls("vorn_InsertMonthlyArmorEvent"), ElementsAre(HasSubstr("int 7310002, int 9102, int 7311002,")));

    // An armor that can no longer take part is not replaced by the one that was picked before.
    Sql("UPDATE ti_MonthlyArmorEvent SET ArmorItemNum = 7101601");
    m_ui.Click("resetButton");
    PickArmor("7310001");
    Modify(1);
    m_ui.Click("insertButton");
    EXPECT_THAT(Told(), ElementsAre("  The armor is not selected !"));
}

TEST_F(MonthlyArmorTest, RefusesAndReportsWhatCannotBeStored)
{
    // The four messages below follow the steps in order: the failed query on opening, an insert
    // without a choice, an armor that has an event already, and a period longer than the option
    // lasts.
    FailCall("vorn_GetMonthlyArmorEventByTool");
    OpenArmors();
    m_ui.Click("insertButton");
    Insert("7310002", HULL);
    m_ui.SetTime("periodEnd", {2030, 6, 30});
    Insert("7310001", HULL);
    EXPECT_THAT(Told(), ElementsAre("DBQueryGetMonthlyEventInfo error !!", " Option is not selected !",
                                    "The armor is already registered for the event. !",
                                    StartsWith("The duration of the event and the option period is not correct !")));
    EXPECT_THAT(Calls("vorn_InsertMonthlyArmorEvent"), IsEmpty());

    Modify(1);
    Sql("DELETE FROM ti_MonthlyArmorEvent"); // The call then runs, and answers 0.
    m_ui.Click("insertButton");
    EXPECT_THAT(Told(), ElementsAre("DBQueryInsertMonthlyEvent error !!"));
}

TEST_F(MonthlyArmorTest, ANullStartSurvivesAnUntouchedModify)
{
    Sql("UPDATE ti_MonthlyArmorEvent SET StartTime = NULL");
    OpenArmors();
    Modify(1);
    // The editor has to remember that the start was NULL and write NULL again, not the time its
    // control happens to show. The end in the past is kept as well.
    m_ui.Click("insertButton");
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_THAT(Calls("vorn_InsertMonthlyArmorEvent"),
                ElementsAre(HasSubstr("(int 1, NULL, '20200320 18:59:59.000',")));
    EXPECT_THAT(Sql("SELECT StartTime, EndTime FROM ti_MonthlyArmorEvent"),
                ElementsAre(ElementsAre("NULL", "2020-03-20 18:59:59")));
}
