/*
 * Drives the log tabs through their own widgets and checks what a search shows, sends and saves. A
 * test fills the log tables with Sql, opens a tab by its title, sets conditions and reads the grid
 * through Search or SearchColumn. Calls and Arguments then give what went to the database, and
 * Told gives the messages shown since it was last read. Faults laid with FailCall or GiveWiderText
 * must be in place before the search that meets them.
 */
#include "logs/power/CombatPower.h"
#include "tests/logs/LogWindowTest.h"

#include <QTabWidget>

TEST_F(LogWindowTest, GuildItemsAreFoundByEachCondition)
{
    // The row named Old lies before the tab's default period and must stay out of the result. The
    // doubled quote stores Kings' Own, and 5000010102 does not fit in 32 bits. The backup table
    // has to be searched too.
    Sql("INSERT INTO vorn_log_GuildItem VALUES (53, '2008-08-28 09:00:00', 1, 'Kings'' Own', 11, 'alice', 101, 'Aria', "
        "5000010102, 7100002, 0, 0, 8, 3), (53, '2008-08-27 09:00:00', 1, 'Old', 11, 'alice', 101, 'Aria', 1, 1, 0, 0, "
        "1, 1);"
        "INSERT INTO vorn_backup_log_GuildItem VALUES (54, '2008-08-28 10:00:00', 2, 'Herons', 12, 'bob', 103, 'Bolt', "
        "7, 9, 0, 0, 0, -3)");
    OpenTab("GuildItem Log");
    m_ui.Click("saveButton");
    EXPECT_THAT(Told(), ElementsAre("No data !!"));
    // Rows of both tables come newest first. Types 54 and 53 show as Draw and Insert, and the last
    // two stored values change places: 8, 3 is shown as 3, 8.
    EXPECT_THAT(Search(),
                ElementsAre(Texts{"", "2008-08-28 10:00:00", "Herons", "bob", "Bolt", "7", "9", "Draw", "-3", "0"},
                            Texts{"", "2008-08-28 09:00:00", "Kings' Own", "alice", "Aria", "5000010102",
                                  "[7100002]  Hailstorm Mk2", "Insert", "3", "8"}));
    EXPECT_THAT(Arguments(0).at(1), StartsWith("SELECT l.* FROM"));
    EXPECT_TRUE(m_ui.Grid("logGrid").isColumnHidden(0));
    EXPECT_THAT(Save("GuilditemLog"), HasSubstr(" ;2008-08-28 10:00:00;Herons;bob;Bolt;7;9;Draw;-3;0\r\n"));

    // Tried one at a time, these conditions single out Bolt. A # makes the account and character
    // fields match the stored number instead of the name: #12 is bob's, #103 is Bolt's.
    for (const auto& [condition, text] :
         {std::pair("guildUid", "2"), {"account", "#12"}, {"character", "#103"}, {"itemNumber", "9"}})
    {
        m_ui.Click("resetButton");
        Set(condition, text);
        EXPECT_THAT(SearchColumn(4), ElementsAre("Bolt")) << condition;
    }
    for (const int column : {2, 3, 4, 5})
    {
        m_ui.Click("resetButton");
        Search();
        // Bob is set first so that a leftover condition would show: Aria is found only if the
        // double-click clears or replaces it. Grid rows count from 1, so row 2 is hers.
        Set("account", "bob");
        m_ui.DoubleClickCell("logGrid", 2, column);
        EXPECT_THAT(SearchColumn(4), ElementsAre("Aria")) << column;
    }

    m_ui.Click("resetButton");
    // The picker opens when itemCheck is ticked, so its answer has to be laid ready before that.
    OnNextDialog([](Ui picker) {
        picker.Type("itemList", "Hailstorm Mk2 7100002");
        picker.Click("okButton");
    });
    m_ui.Check("itemCheck");
    EXPECT_THAT(SearchColumn(4), ElementsAre("Aria"));
}

TEST_F(LogWindowTest, ADoubleClickOnAGuildItemSearchesByTheWholeName)
{
    // The first 29 bytes of the one guild's name are the other's, the first 19 of the one account's the other's.
    const std::string guild(30, 'G');
    // The longer names are in the newer row, grid row 1. If a double-click passed on one byte too
    // few, the search would find Nineteen instead.
    Sql("INSERT INTO vorn_log_GuildItem VALUES (53, '2008-08-28 09:00:00', 1, '" + guild +
        "', 201, 'abcdefghijklmnopqrst', 2011, 'Twenty', 1, 1, 0, 0, 1, 1), (53, '2008-08-28 08:00:00', 2, '" +
        guild.substr(0, 29) + "', 202, 'abcdefghijklmnopqrs', 2021, 'Nineteen', 2, 2, 0, 0, 1, 1)");
    OpenTab("GuildItem Log");
    EXPECT_THAT(SearchColumn(3), ElementsAre("abcdefghijklmnopqrst", "abcdefghijklmnopqrs"));
    for (const int column : {2, 3})
    {
        m_ui.Click("resetButton");
        Search();
        m_ui.DoubleClickCell("logGrid", 1, column);
        EXPECT_THAT(SearchColumn(4), ElementsAre("Twenty")) << column;
    }
}

TEST_F(LogWindowTest, BlocksAreFoundWithBothEndsOfThePeriodAndWithoutARowLimit)
{
    Sql("INSERT INTO vorn_log_blockedAccount VALUES (208, '2008-08-28 00:00:00', '#1', 2, '2008-08-01 01:00:00', "
        "'2008-09-01 02:00:00', 'gm', 'why', 'really'), (209, '2008-08-28 23:59:59', 'bob', 9, NULL, NULL, 'admin', "
        "'', "
        "'');"
        "INSERT INTO vorn_log_blockedAccount (LogType, Time) SELECT 208, '2008-01-01 00:00:00' FROM " +
        Count(150));
    OpenTab("BlockAccount Log");
    // The period is off at first, so the January rows count too. With maxCountCheck on, 101 of the
    // 152 rows come back; with it off, all of them.
    EXPECT_THAT(Search(), SizeIs(101));
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0050"), SizeIs(2));
    m_ui.Check("maxCountCheck", false);
    EXPECT_THAT(Search(), SizeIs(152));
    EXPECT_THAT(Arguments(0),
                ElementsAre("vorn2_db_account.dbo.vorn_log_blockedAccount", StartsWith("SELECT TOP 2000 ")));

    // The first and the last second of the day both belong to the period. The later block comes
    // first, and its type 9 shows as Unknown.
    m_ui.Check("periodCheck");
    EXPECT_THAT(SearchColumn(3), ElementsAre("Unknown", "Related Money"));
    Set("blockType", "no such type");
    EXPECT_THAT(Search(), SizeIs(2));
    EXPECT_THAT(Told(), ElementsAre("Invalid Block Type !!"));

    for (const auto& [condition, text] : {std::pair("blockType", "related money"), {"account", "#1"}, {"admin", "gm"}})
    {
        m_ui.Click("resetButton");
        Set(condition, text);
        EXPECT_THAT(SearchColumn(2), ElementsAre("#1")) << condition;
    }
    EXPECT_THAT(Save("BlockAccount"), HasSubstr("Account blocked;2008-08-28 00:00:00;#1;Related Money;2008-08-01 "
                                                "01:00:00;2008-09-01 02:00:00;gm;why;really\r\n"));

    // The page takes no notice of a double-click, and leaves no trace of one.
    const CDebugCapture debug;
    m_ui.DoubleClickCell("logGrid", 1, 2);
    EXPECT_FALSE(m_ui.IsChecked("accountCheck"));
    EXPECT_THAT(debug.Text(), Not(HasSubstr("Mouse D Click")));
}

TEST_F(LogWindowTest, IntegrationSendsOnlyTheConditionsAndShowsEveryRow)
{
    Sql("INSERT INTO vorn_log_integration SELECT n, 'a', 0, 0, '', 0, 0, '', '2008-01-01 00:00:00', 129 FROM " +
        Count(2500) +
        "; INSERT INTO vorn_log_integration VALUES (15, 'alice', 3, 70, 'Old', 1, 101, 'O''Neil', "
        "'2008-08-28 12:00:00', 128)");
    OpenTab("ServerIntegration Log");
    for (const auto& [condition, text] : {std::pair("account", "alice"),
                                          {"accountUid", "15"},
                                          {"sourceName", "Old"},
                                          {"sourceUid", "70"},
                                          {"sourceDb", "3"},
                                          {"targetName", "O'Neil"},
                                          {"targetUid", "101"},
                                          {"targetDb", "1"}})
        Set(condition, text);
    Search();
    // The conditions go out in a fixed order, not the one they were set in: accountUid was set
    // second but comes first. The quote in O'Neil is doubled for SQL. Both ends of the period are
    // included, and alice's row lies exactly on the later one.
    EXPECT_THAT(Arguments(0),
                ElementsAre(" AccountUID = 15 and AccountName = 'alice' and SourceCharacterUID = 70 and "
                            "SourceCharacterName = 'Old' and SourceDBNum = 3 and TargetCharacterUID = 101 and "
                            "TargetCharacterName = 'O''Neil' and TargetDBNum = 1 and Time >= '2008-8-27 12:0:0' and "
                            "Time <= '2008-8-28 12:0:0'"));
    m_ui.Click("resetButton"); // Leaves the rows.
    EXPECT_THAT(Save("UserLog"),
                HasSubstr("T1_FL_LOG_SERVER_INTEGRAION;15;alice;3;70;Old;1;101;O'Neil;2008-08-28 12:00:00\r\n"));

    m_ui.Check("periodCheck", false);
    EXPECT_THAT(Search(), SizeIs(2501));
    EXPECT_THAT(Calls(), ElementsAre("vorn_log_select_integration('')"));

    // A call that fails at once empties the grid but leaves the total of the search before, 2501.
    // One that fails after its first row keeps that row and counts it.
    for (const auto& [fault, rows, total] : {std::tuple(Fault::Fail, 0, "2501"), {Fault::FailAfterRows, 1, "1"}})
    {
        FailCall("vorn_log_select_integration", fault);
        EXPECT_THAT(Search(), SizeIs(rows));
        EXPECT_EQ(m_ui.Text("total"), total);
        EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CLogTabServerIntegration::OnBnClickedSearch)"));
    }

    Set("account", std::string(2000, 'x'));
    Search();
    EXPECT_THAT(Told(), ElementsAre("The search condition is too long !!"));
}

TEST(CombatPower, TheBuffFollowsTheLead)
{
    // A case gives the CRU and OSN points, then the cells: both again, their total, the two
    // shares, the weaker side and the buff. A tie names OSN and gives 0%, while 60 to 40 gives 5%.
    // The last total passes the signed 32-bit range.
    const std::vector<std::tuple<int, int, Texts>> cases{
        {0, 0, {"0", "0", "0", "0%", "0%", "OSN", "0%"}},
        {500, 500, {"500", "500", "1000", "50%", "50%", "OSN", "0%"}},
        {600, 400, {"600", "400", "1000", "60%", "40%", "OSN", "5%"}},
        {100, 900, {"100", "900", "1000", "10%", "90%", "CRU", "30%"}},
        {INT32_MAX, INT32_MAX, {"2147483647", "2147483647", "4294967294", "50%", "50%", "OSN", "0%"}},
    };
    for (const auto& [cru, osn, cells] : cases)
    {
        // Three equal days average to the same points, so the cells can be compared with the
        // input. OSN comes before CRU in this initialiser.
        const CombatPowerDays days(3, {{}, 1, osn, cru});
        const Texts all = DayCells({}, GetBestDays(days, {}));
        EXPECT_EQ(Texts(all.begin() + 1, all.end()), cells);
    }
}

TEST_F(LogWindowTest, InfluencePowerAveragesTheSevenBestOfTheFollowingDays)
{
    // On the nth of August OSN has 10 n points, and CRU 400 - 10 n.
    Sql("INSERT INTO vorn_log_combat_power SELECT printf('2008-08-%02d 00:00:00', n), 10 * n, 400 - 10 * n FROM " +
        Count(20));
    OpenTab("InfluencePower Log");
    m_ui.SetTime("periodStart", {2008, 8, 1});
    m_ui.SetTime("periodEnd", {2008, 8, 2});
    // August 1 draws on the 14 days after it. CRU's seven best are the 2nd to the 8th, averaging
    // 350, and OSN's the 9th to the 15th, averaging 120. Shares are cut, not rounded: 120 of 470
    // is 25.5, shown as 25%.
    EXPECT_THAT(Search(), ElementsAre(Texts{"2008-08-01", "350", "120", "470", "74%", "25%", "OSN", "30%"},
                                      Texts{"2008-08-02", "340", "130", "470", "72%", "27%", "OSN", "29%"}));
    EXPECT_THAT(Calls(),
                ElementsAre("vorn_GetCombatPowerFromTOOL(datetime 2008-08-01 00:00:00, datetime 2008-08-02 00:00:00)"));
    EXPECT_THAT(Save("InfluencePower"), HasSubstr("Date;CRU;OSN;Total Point;CRU Ratio;OSN Ratio;Weak Influence;Buff"));

    // Row 0 is the header, and the click sorts by buff, which brings August 2 with its 29% to row
    // 1. The detail view must follow the sorted row and list the 14 days after that date.
    m_ui.ClickCell("logGrid", 0, 7);
    OnNextDialog([](Ui view) {
        EXPECT_THAT(view.Rows("osnGrid"), SizeIs(14));
        EXPECT_THAT(view.Rows("osnGrid").front(), ElementsAre("2008-08-16", "160"));
        EXPECT_THAT(view.Rows("cruGrid").front(), ElementsAre("2008-08-03", "370"));
    });
    m_ui.DoubleClickCell("logGrid", 1);

    m_ui.SetTime("periodEnd", {2008, 7, 31});
    EXPECT_THAT(Search(), SizeIs(2));
    EXPECT_THAT(Told(), ElementsAre("m_StartDate > m_EndDate"));

    m_ui.SetTime("periodEnd", {2008, 8, 2});
    FailCall("vorn_GetCombatPowerFromTOOL", Fault::FailAfterRows);
    EXPECT_THAT(Search(), IsEmpty());
    EXPECT_THAT(Told(), ElementsAre("Failed to ExecuteQuery"));
    m_ui.Click("infoButton");
}

namespace
{

class DemoLogsTest : public ToolTest
{
protected:
    DemoLogsTest() : ToolTest(sandbox::Content::Demo) {}
};

} // namespace

TEST_F(DemoLogsTest, EveryTabFindsRowsWithItsDefaults)
{
    // The clock is held at one moment before the window opens, so that the tabs take their default
    // periods from the same time.
    const GameDateTime made = GameDateTime::Now();
    m_settings.now = [made] { return made; };
    const Ui ui = Open("logManagementButton");
    auto& tabs = ui.Find<QTabWidget>("logTabs");
    ASSERT_EQ(tabs.count(), 9);
    for (int tab = 0; tab < tabs.count(); ++tab)
    {
        tabs.setCurrentIndex(tab);
        if (tabs.tabText(tab) == "User Log")
            ui.Click("selectAllButton");
        ui.Click("searchButton");
        EXPECT_THAT(ui.Rows("logGrid"), Not(IsEmpty())) << tab;
    }
}

TEST_F(LogWindowTest, IntegrationNamesAStoredNameTooLongForItsField)
{
    Sql("INSERT INTO vorn_log_integration VALUES (15, 'alice', 3, 70, 'Old', 1, 101, 'New', '2008-08-28 12:00:00', "
        "128)");
    OpenTab("ServerIntegration Log");
    m_ui.Check("periodCheck", false);
    // The eighth column of row 1 is replaced by 21 bytes, one more than its field holds. The row
    // is dropped rather than cut short.
    GiveWiderText("vorn_log_select_integration", "TargetCharacterName", 1, std::string(21, 't'));
    EXPECT_THAT(Search(), IsEmpty());
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CLogTabServerIntegration::OnBnClickedSearch)\n"
                                    "TargetCharacterName does not fit: 21 bytes, field 20 bytes "
                                    "(dbo.vorn_log_select_integration, row 1, column 8)"));
}
