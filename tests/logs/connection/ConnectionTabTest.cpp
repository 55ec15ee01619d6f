/*
 * Tests searching, saving, conditions and keyboard use in the connection log, and a few matters of
 * the whole log window. ConnectionTabTest puts three live rows and one backup row into the tables
 * and opens the tab, so its tests share those four rows; tests on the plain LogWindowTest prepare
 * what they need. A search is a chain of up to four queries, and the tests follow it through the
 * grid, the journal's calls and the texts that the operator is told.
 */
#include "tests/logs/LogWindowTest.h"

namespace
{

/// Stands for what the searching tabs have in common, too.
class ConnectionTabTest : public LogWindowTest
{
protected:
    ConnectionTabTest()
    {
        // Three rows fall in the default period, from 0:00 on 27 August to the end of 28 August.
        // The row "early" lies exactly on its start, and the query asks for times after it, so
        // that row stays out.
        Sql("INSERT INTO vorn_log_connection VALUES (0, '2008-08-27 09:00:00', 'alice', x'0A0000C8', 'Aurora'),"
            "    (1, '2008-08-28 23:59:59.500', 'bob', x'0A000002', 'Aurora'),"
            "    (0, '2008-08-27 00:00:00', 'early', x'0A000002', 'Aurora');"
            "INSERT INTO vorn_backup_log_connection VALUES (0, '2008-08-28 01:02:03', 'bob', x'0A000002', 'Borealis')");
        OpenTab("Connection Log");
    }

    void AddLogins(const char* table, int count)
    {
        Sql(Format("INSERT INTO %s SELECT 0, '2008-08-28 10:00:00', 'p' || n, x'01020304', '' FROM %s", table,
                   Count(count)));
    }
};

} // namespace

TEST_F(ConnectionTabTest, GathersLiveAndBackupRowsNewestFirstAndSavesThem)
{
    m_ui.Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre("No data !!"));

    EXPECT_THAT(SearchColumn(0), ElementsAre("bob", "bob", "alice"));
    EXPECT_EQ(m_ui.Text("total"), "3");
    // Logins live and backup, then logouts live and backup, so the last call, number 3 from 0,
    // asks the backup table for type 1.
    ASSERT_THAT(Calls(RUNNER), SizeIs(4));
    EXPECT_THAT(Arguments(3),
                ElementsAre("vorn2_db_account.dbo.vorn_backup_log_connection",
                            "SELECT TOP 100 l.accountname, l.Time, i.LogStringKO, l.IPAddress, l.ServerName FROM "
                            "vorn_log_type_info i, vorn2_db_account.dbo.vorn_backup_log_connection l WITH (NOLOCK) "
                            "WHERE i.logtype = l.logtype and l.logtype = 1 and l.time > '2008/8/27 0:0:0.0' and "
                            "l.time < '2008/8/28 23:59:59.999' ORDER BY l.time DESC"));

    const std::string indent(18, ' ');
    // The half second of the 23:59:59.500 row is not saved.
    EXPECT_EQ(Save("connectLog"), indent + "AccountName;Date;Log Type;IPAddress;ServerGroup Name\r\n" + indent +
                                      "bob;20080828 23:59:59.000;Logout;10.0.0.2;Aurora\r\n" + indent +
                                      "bob;20080828 01:02:03.000;Login;10.0.0.2;Borealis\r\n" + indent +
                                      "alice;20080827 09:00:00.000;Login;10.0.0.200;Aurora\r\n");

    m_ui.Click("removeAllButton");
    // With nothing left to search for, no query is sent, yet the three old rows go.
    EXPECT_THAT(Search(), IsEmpty());
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(m_ui.Text("total"), "0");
}

TEST_F(ConnectionTabTest, AFileThatCannotBeWrittenIsNoSuccess)
{
    Search();
    // A plain file of that name keeps the folder from being created.
    WriteFile("resultLog", "not a folder");
    m_ui.Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("CreateDirectory_ error")));
    EXPECT_EQ(LastCaption(), "ERROR");

    QFile::remove("resultLog");
    {
        const CFullDisk disk(300);
        m_ui.Click("saveButton");
    }
    EXPECT_THAT(Told(), ElementsAre("Save fail !! The result file is incomplete."));
}

TEST_F(ConnectionTabTest, TheCountCapsEachQueryAndTheLimitTheWholeChain)
{
    AddLogins("vorn_log_connection", 2100);
    AddLogins("vorn_backup_log_connection", 600);
    struct Case
    {
        const char* count; ///< Null: the box is off.
        const char* select;
        std::size_t calls;
        std::size_t rows;
        bool reachesLimit;
    };
    // With 40, the live and backup logins give 40 each and the live logout 1, so 81 rows after all
    // four calls. With 60, the second query brings the chain to 100 and only 40 of its rows are
    // kept. With 2500, a query is still capped at 2000, and the second adds 500.
    for (const Case& c : {Case{"0", "SELECT TOP 0 l.", 4, 0, false},
                          {"40", "SELECT TOP 40 l.", 4, 81, false},
                          {"60", "SELECT TOP 60 l.", 2, 100, true},
                          {"2500", "SELECT TOP 2000 l.", 2, 2500, true},
                          {nullptr, "SELECT l.", 1, 2000, true},
                          {"100", "SELECT TOP 100 l.", 1, 100, true}})
    {
        SCOPED_TRACE(c.select);
        // Null presses the check box, which turns it off only because the cases before left it on.
        c.count ? Set("maxCount", c.count) : m_ui.Click("maxCountCheck");
        EXPECT_EQ(m_ui.Text("maxCount"), c.count ? c.count : "2000");
        EXPECT_EQ(Search().size(), c.rows);
        EXPECT_THAT(Calls(), SizeIs(c.calls));
        EXPECT_THAT(Arguments(0).at(1), StartsWith(c.select));
        EXPECT_EQ(Told(), c.reachesLimit ? Texts{LIMIT_TEXT} : Texts{});
    }
}

TEST_F(ConnectionTabTest, AFailureIsReportedAndEndsTheChainWithItsRows)
{
    // The second call fails. Alice's live login is there from the first, and a failure halfway
    // adds bob's backup login; the logouts are not asked for.
    for (const auto& [fault, rows] : {std::pair(Fault::Fail, 1), {Fault::FailAfterRows, 2}})
    {
        FailCall(RUNNER, fault, 1);
        EXPECT_THAT(Search(), SizeIs(rows));
        EXPECT_THAT(Calls(), SizeIs(2));
        EXPECT_EQ(m_ui.Text("total"), std::to_string(rows));
        EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CLogTabConnection::SearchLog)"));
    }
}

TEST_F(ConnectionTabTest, WhatCannotBeSearchedIsRefusedAndTheRowsStay)
{
    for (const auto& [condition, text] : {std::pair<const char*, std::string>("maxCount", "-1"),
                                          {"address", "10.0.0.256"},
                                          {"address", "1.2.3.4.5"},
                                          {"account", std::string(1900, 'x')}})
    {
        // Clears the condition of the case before, and the search then puts back the three rows
        // that the refused one must leave.
        m_ui.Click("resetButton");
        Search();
        Set(condition, text);
        EXPECT_THAT(Search(), SizeIs(3));
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_THAT(Told(), SizeIs(1)) << condition;
    }
}

TEST_F(ConnectionTabTest, ADoubleClickMakesTheCellAConditionForTheWeeksAroundIt)
{
    const auto day = [this](const char* name) { return m_ui.Find<CDateTimeField>(name).Value(); };
    Search();
    const CDebugCapture debug;
    // Rows count from 1 here, so row 3 is alice. A server name makes no condition and leaves the
    // period alone.
    m_ui.DoubleClickCell("logGrid", 3, 4);
    EXPECT_EQ(day("periodStart"), GameDateTime(2008, 8, 27));
    EXPECT_THAT(debug.Text(), HasSubstr("[ZORP Debuging Check] : Mouse D Click."));

    m_ui.DoubleClickCell("logGrid", 3, 3);
    // Seven days on either side of alice's row of 27 August.
    EXPECT_EQ(day("periodStart"), GameDateTime(2008, 8, 20));
    EXPECT_EQ(day("periodEnd"), GameDateTime(2008, 9, 3));
    EXPECT_THAT(SearchColumn(3), ElementsAre("10.0.0.200"));

    // Empty parts match anything, and the wider period now takes in "early".
    m_ui.Type("address", "10...2");
    EXPECT_THAT(SearchColumn(0), ElementsAre("bob", "bob", "early"));
    m_ui.DoubleClickCell("logGrid", 3, 0);
    EXPECT_FALSE(m_ui.IsEnabled("address"));
    EXPECT_THAT(SearchColumn(0), ElementsAre("early"));
}

TEST_F(LogWindowTest, PeriodsAreCountedInSecondsAcrossSummerTime)
{
    // Summer time began at 2:00 on 30 March 2008.
    const CFixedTimeZone zone(CFixedTimeZone::CENTRAL_EUROPE);
    m_settings.now = [] { return GameDateTime(2008, 3, 31, 0, 30); };
    Sql("INSERT INTO vorn_log_connection VALUES (0, '2008-03-31 00:10:00', 'alice', x'0A0000C8', 'Aurora')");
    OpenTab("Connection Log");
    EXPECT_THAT(Search(), SizeIs(1));
    // 30 March has 23 hours, so 24 hours back from 0:30 on the 31st is 23:30 on the 29th, and the
    // period starts on that day.
    EXPECT_THAT(Arguments(0),
                Contains(HasSubstr("l.time > '2008/3/29 0:0:0.0' and l.time < '2008/3/31 23:59:59.999'")));

    const auto day = [this](const char* name) { return m_ui.Find<CDateTimeField>(name).Value(); };
    m_ui.DoubleClickCell("logGrid", 1, 1);
    // Seven times 24 hours before 0:10 on 31 March is 23:10 on the 23rd, for the same reason.
    EXPECT_EQ(day("periodStart"), GameDateTime(2008, 3, 23));
    EXPECT_EQ(day("periodEnd"), GameDateTime(2008, 4, 7));

    OpenTab("ServerIntegration Log");
    // Here the start keeps the time of day.
    EXPECT_EQ(day("periodStart"), GameDateTime(2008, 3, 29, 0, 30));
}

TEST_F(ConnectionTabTest, TheKeyboardSearchesSwitchesTabsAndCloses)
{
    ForgetCalls();
    m_ui.Find("maxCount").setFocus();
    m_ui.PressKey(Qt::Key_Return);
    EXPECT_THAT(m_ui.Rows("logGrid"), SizeIs(3));

    m_ui.PressKey(Qt::Key_Backtab, Qt::ControlModifier);
    m_ui.Find("slotCheck").setFocus();
    ASSERT_TRUE(m_ui.Find("slotCheck").isVisible());
    m_ui.PressKey(Qt::Key_Return); // The market pages take no notice.
    EXPECT_THAT(Calls(), SizeIs(4));

    // The pages are made after the End button, and still come before it.
    m_ui.Find("logGrid").setFocus();
    m_ui.PressKey(Qt::Key_Tab);
    EXPECT_EQ(m_ui.Window()->focusWidget()->objectName(), "cancelButton");

    m_ui.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(m_ui.IsOpen());
}

TEST_F(LogWindowTest, TheTabStripShowsEveryCaptionWholeAtTheLeastWidth)
{
    OpenTab("ReturnAuction Log");
    QWidget& window = *m_ui.Window();
    window.resize(window.minimumSizeHint().width(), window.height());
    QCoreApplication::processEvents();
    const QTabBar& strip = *m_ui.Find<QTabWidget>("logTabs").tabBar();
    // The last tab must end inside the strip, and the first must start at 0, which rules out a
    // strip that has been scrolled to show its end.
    EXPECT_LE(strip.tabRect(strip.count() - 1).right(), strip.width());
    EXPECT_EQ(strip.tabRect(0).left(), 0);
}

TEST_F(LogWindowTest, TheToolsDoNotOpenWithoutTheDatabase)
{
    m_settings.deployment.serverGroups[0].database.password = "wrong";
    for (const char* button : {"logManagementButton", "statisticsMoneyButton"})
    {
        EXPECT_FALSE(Open(button).IsOpen());
        EXPECT_THAT(Told(), ElementsAre("Cannot connect to the database."));
    }
}
