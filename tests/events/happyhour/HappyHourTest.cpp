/*
 * Drives the happy hour window, which handles weekly events, one period for each influence and a
 * single PC bang event. A test opens the window, acts through its buttons or an editor dialog, and
 * compares the procedure calls and messages. Opening the window again loads from the database,
 * which is how the tests see what was stored. A save chooses between insert and update by what
 * that load found.
 */
#include "tests/events/EventTest.h"

namespace
{

// Every rate has a value of its own, so two swapped fields or parameters show up in the expected
// calls.
const Typing RATES{
    {"expRateEdit", "9.5"},          {"spiRateEdit", "8.5"},
    {"expRepairRateEdit", "0.9"},    {"dropItemRateEdit", "4.5"},
    {"dropRareItemRateEdit", "3.5"}, {"warPointRateEdit", "2.5"},
    {"hpRecoveryRateEdit", "7.5"},   {"dpRecoveryRateEdit", "6.5"},
    {"spRecoveryRateEdit", "5.5"},   {"weaponEnchantRateEdit", "0.8"},
    {"armorEnchantRateEdit", "0.7"}, {"etcEnchantRateEdit", "0.6"},
    {"spiDiscountRateEdit", "0.4"},  {"wpDiscountRateEdit", "0.123456"},
};
// The rates are split in two because the procedures take other parameters, such as levels or the
// event's key, between the sixth and the seventh rate.
const std::string FIRST_RATES = "real 9.5, real 8.5, real 0.9, real 4.5, real 3.5, real 2.5, ";
const std::string LAST_RATES = "real 7.5, real 6.5, real 5.5, real 0.8, real 0.7, real 0.6, real 0.4, real 0.123456)";

class HappyHourTest : public EventTest
{
protected:
    void OpenHappyHours() { m_ui = Open("happyHourEventButton"); }

    void EditPCBangEvent(std::function<void(Ui)> edit)
    {
        OnNextDialog(std::move(edit));
        m_ui.Click("updatePCBangButton");
    }
};

} // namespace

TEST_F(HappyHourTest, AWeeklyEventIsStoredAndComesBackEqual)
{
    OpenHappyHours();
    Command(-1, "Insert", [](Ui editor) {
        editor.Choose("serverGroupChoice", "10080");
        editor.Choose("influenceChoice", "Oswyn");
        editor.Choose("dayChoice", "Wednesday");
        // Only hours and minutes are taken from these times: the call below carries the test's
        // current day, 2030-05-31, and 18:05:44 becomes 18:05:00.
        editor.SetTime("hoursStart", {0, 0, 0, 18, 5, 44});
        editor.SetTime("hoursEnd", {0, 0, 0, 20, 30, 59});
        TypeAll(editor, {{"minLevelEdit", "11"}, {"maxLevelEdit", "99"}});
        TypeAll(editor, RATES);
        PressOk(editor);
    });
    const std::string head = "(int 10080, int 3, '20300531 18:05:00.000', '20300531 20:30:00.000', " + FIRST_RATES +
                             "tinyint 4, int 11, int 99, ";
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0026"), ElementsAre("vorn_PROCEDURE_080827_0026" + head + LAST_RATES));

    OpenHappyHours();
    // Rows leaves out the header, so at(0) is the row that Command calls 1. The last rate shows as
    // 0.1 here, rounded for display.
    EXPECT_THAT(m_ui.Rows("eventGrid").at(0),
                ElementsAre("3", "server 20", "Oswyn", "Wednesday", "11", "99", "18:05:00", "20:30:00", "9.5", "8.5",
                            "0.9", "4.5", "3.5", "2.5", "7.5", "6.5", "5.5", "0.8", "0.7", "0.6", "0.4", "0.1"));
    // An untouched save has to send the same values as the insert, with 0.123456 in full and not
    // the grid's 0.1. Only the key, 3, is added.
    Command(1, "Update", PressOk);
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0027"),
                ElementsAre("vorn_PROCEDURE_080827_0027" + head + "int 3, " + LAST_RATES));

    Command(1, "Delete");
    EXPECT_THAT(m_ui.ColumnOf("eventGrid", 0), ElementsAre("1"));
}

TEST_F(HappyHourTest, WhatIsRefusedIsNotStored)
{
    OpenHappyHours();
    // Opening the window makes calls of its own, which would spoil the check at the end that
    // nothing was called.
    ForgetCalls();
    Command(-1, "Insert", [](Ui editor) {
        PressOk(editor);
        editor.Choose("influenceChoice", "Carthen");
        editor.Choose("dayChoice", "Saturday");
        editor.SetTime("hoursEnd", {0, 0, 0, 10});
        // A refused OK leaves the editor open, so one visit can try them all. The first three are
        // not usable numbers (1e99 does not fit a float); 2 is, and the event then gets as far as
        // the conflict with the stored Saturday event, because it ends at 10:00.
        for (const char* rate : {"nan", "inf", "1e99", "2"})
        {
            editor.Type("expRateEdit", rate);
            PressOk(editor);
        }
    });
    Command(1, "Update", [](Ui editor) {
        editor.Click("defaultsButton");
        PressOk(editor);
    });
    EXPECT_THAT(Told(), ElementsAre("Time error !!", "Please enter a number.", "Please enter a number.",
                                    "Please enter a number.", "Start Time or End Time error !!",
                                    "All HappyHourEvent Rate is default values !!"));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(HappyHourTest, AnEventStaysOnAServerGroupThatTheListLacks)
{
    // The second statement adds an event with a day outside the week, which the grid must leave
    // out: one row is expected below.
    Sql("UPDATE ti_HappyHourEvent SET ServerGroupID = 10090; INSERT INTO ti_HappyHourEvent (DayOfWeek) VALUES (9)");
    OpenHappyHours();
    ASSERT_THAT(m_ui.ColumnOf("eventGrid", 1), ElementsAre("server 30"));
    Command(1, "Update", PressOk);
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0027"), ElementsAre(HasSubstr("(int 10090, ")));
}

TEST_F(HappyHourTest, EachInfluenceHasItsOwnPeriod)
{
    OpenHappyHours();
    m_ui.Click("mrnPeriodButton");
    m_ui.SetTime("osnStart", {2031, 2, 3, 4, 5, 6}); // After the end, which is not our concern.
    for (const char* button : {"osnPeriodButton", "normalPeriodButton", "allPeriodButton"})
        m_ui.Click(button);
    // The tinyint tells the influences apart. Seconds are dropped here too, so 04:05:06 is sent as
    // 04:05:00.
    EXPECT_THAT(
        Calls("vorn_PROCEDURE_080827_0028"),
        ElementsAre("vorn_PROCEDURE_080827_0028(int 7, tinyint 2, '20200101 00:00:00.000', '20201231 23:59:00.000')",
                    "vorn_PROCEDURE_080827_0028(int 7, tinyint 4, '20310203 04:05:00.000', '20300531 09:41:00.000')",
                    HasSubstr("tinyint 1,"), HasSubstr("tinyint 255,")));

    OpenHappyHours();
    m_ui.SetTime("osnStart", {2040, 1, 1});
    FailCall("vorn_PROCEDURE_080827_0028");
    m_ui.Click("osnPeriodButton");
    EXPECT_THAT(Told(), ElementsAre("HappyHourEvent period error !!, 2"));
    // After the failed save the field is back at the stored start from the first half of the test,
    // not at the 2040 that was just typed.
    EXPECT_EQ(m_ui.Find<CDateTimeField>("osnStart").Value(), GameDateTime(2031, 2, 3, 4, 5));
}

TEST_F(HappyHourTest, ThePCBangEventIsInsertedOnceAndThenUpdated)
{
    OpenHappyHours();
    // Three tries in one visit: untouched, it has only default rates; -1 is refused as negative;
    // the third is stored. The first two must not leave a call behind.
    EditPCBangEvent([](Ui editor) {
        PressOk(editor);
        editor.Type("spiRateEdit", "-1");
        PressOk(editor);
        editor.SetTime("periodEnd", {2030, 7, 1, 6, 7, 8});
        TypeAll(editor, RATES);
        PressOk(editor);
    });
    EXPECT_THAT(Told(),
                ElementsAre("All Plus rate is default values !!", "Any Plus Rate value is invalid !!(more then 0.0f)"));
    const std::string head = "'20300531 09:41:00.000', '20300701 06:07:00.000', " + FIRST_RATES;
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0264"),
                ElementsAre("vorn_PROCEDURE_080827_0264(int 8, " + head + LAST_RATES));

    OpenHappyHours();
    EditPCBangEvent(PressOk);
    // A rate of 11 is over the limit of 10. The refusal is told first and the failed update after
    // it, and no second call goes out.
    EditPCBangEvent([](Ui editor) {
        editor.Type("expRateEdit", "11");
        PressOk(editor);
    });
    EXPECT_THAT(Told(),
                ElementsAre("Please Check EXP Rate value.(0.0f ~ 10.0f)", "PCBang HappyHourEvent update error !!"));
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0265"),
                ElementsAre("vorn_PROCEDURE_080827_0265(" + head + "int 3, " + LAST_RATES));
    // The window has fields with the same names as the editor's. They go on showing the stored
    // rates, while the editor, when opened again, still holds the refused 11.
    for (const auto& [name, text] : RATES)
        EXPECT_EQ(m_ui.Text(name), text);
    EditPCBangEvent([](Ui editor) { EXPECT_EQ(editor.Text("expRateEdit"), "11"); });
}

TEST_F(HappyHourTest, NothingIsWrittenAfterAFailedLoad)
{
    // The rows arrive before the failure, so there is something to show, yet the grid must stay
    // empty. A save based on half a load could take an existing event for a missing one, so every
    // route below is refused.
    FailCall("vorn_PROCEDURE_080827_0025", Fault::FailAfterRows);
    OpenHappyHours();
    EXPECT_THAT(Told(), ElementsAre("Error"));
    EXPECT_THAT(m_ui.Rows("eventGrid"), IsEmpty());

    m_ui.Click("mrnPeriodButton");
    m_ui.Click("updatePCBangButton");
    Command(-1, "Insert");
    EXPECT_EQ(Told(), Texts(3, "HappyHourEvents are not loaded, please reopen the tool !!"));
}

TEST_F(HappyHourTest, ANullStartSurvivesAnUntouchedSave)
{
    Sql("UPDATE ti_HappyHourEvent SET StartTime = NULL WHERE EventUID = 1");
    const Texts before = Sql("SELECT StartTime, EndTime FROM ti_HappyHourEvent WHERE EventUID = 1").at(0);
    OpenHappyHours();
    Command(1, "Update", PressOk);
    EXPECT_THAT(Told(), IsEmpty());
    // The editor's time field can't be empty, but an untouched save must still send NULL and not
    // the time it displays.
    ASSERT_THAT(Calls("vorn_PROCEDURE_080827_0027"), ElementsAre(HasSubstr("int 6, NULL, '20200104 12:00:00.000'")));
    EXPECT_EQ(Sql("SELECT StartTime, EndTime FROM ti_HappyHourEvent WHERE EventUID = 1").at(0), before);
    EXPECT_EQ(before.at(0), "NULL");

    // And an influence's period.
    Sql("UPDATE ti_HappyHourEvent SET StartTime = NULL WHERE EventUID = 2");
    OpenHappyHours();
    m_ui.Click("mrnPeriodButton");
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0028"),
                ElementsAre("vorn_PROCEDURE_080827_0028(int 7, tinyint 2, NULL, '20201231 23:59:00.000')"));
    EXPECT_EQ(SqlValue("SELECT coalesce(StartTime, 'NULL') FROM ti_HappyHourEvent WHERE EventUID = 2"), "NULL");
}
