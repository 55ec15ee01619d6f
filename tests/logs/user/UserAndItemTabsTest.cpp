/*
 * Checks the user and item tabs of the log window, from rows in the log tables to the text in the
 * grid. ExpectKinds walks a list of kinds: it inserts the sample rows from ROWS for all of them,
 * then searches for one kind at a time. The other tests insert rows of their own to try searches
 * by name, number, partner and item, and the searches that a double click starts.
 */
#include "tests/logs/LogWindowTest.h"

namespace
{

/// What a table's rows hold after their type, their time and Aria's number.
const std::map<std::string, std::string> ROWS{
    {"user_game_start_end", "1001, -79, 5, 120, 'Aria', 11, 'alice', 3661, 90061, 0, 0"},
    {"user_level_stat", "1001, -79, 5, 120, 2, 15, 61"},
    {"user_exp", "1001, -79, 5, 120, 250, 123456789012"},
    {"user_quest_pk_dead", "1001, -79, 5, 120, 103"},
    {"user_warp", "1001, -79, 5, 120, 3002, 419, -41"},
    {"user_speed_hack", "1001, -79, 5, 120, 2, 77, 912.75"},
    {"user_memory_hack", "1001, -79, 5, 120, 3, 7100002, 5000010102, 1, 1.5, 0.25, 9"},
    {"item_charac_use", "0, 5000010102, 7101904, 8, 77"},
    {"item_get_throw", "0, 5000010102, 7101904, 3, 8"},
    {"item_trade", "0, 5000010102, 7101904, 3, 8, 'Bolt', 103"},
    {"item_buy_sell", "0, 5000010102, 7101904, 3, 900"},
    {"item_Enchant_Change_By_Admin", "5000010102, 7101904, 7102101, 3, 8, 'gm'"},
    {"item_Try_Enchant_Info", "5000010102, 7101904, 1, '5, 6'"},
    {"item_mix", "5000010102, 7101904, 8, 77"},
};

struct Kind
{
    const char* caption;
    int type;
    const char* table;
    const char* description;
    // When true, the kind is also read from a table with the prefix vorn_backup_log_, so that one
    // search finds two rows.
    bool hasBackup = true;
};

class UserAndItemTabsTest : public LogWindowTest
{
protected:
    // The time and the character number 101 are the same in each row. at() throws for a table that
    // has no entry in ROWS.
    void AddRow(const std::string& table, int type, const char* prefix = "vorn_log_")
    {
        Sql(Format("INSERT INTO %s%s VALUES (%d, '2008-08-28 10:00:00', 101, %s)", prefix, table, type,
                   ROWS.at(table)));
    }

    void ExpectKinds(const char* tab, const std::vector<Kind>& kinds)
    {
        // All rows go in before the first search, so a kind that ignored its type would also find
        // the rows of other kinds in a shared table.
        for (const Kind& kind : kinds)
        {
            AddRow(kind.table, kind.type);
            if (kind.hasBackup)
                AddRow(kind.table, kind.type, "vorn_backup_log_");
        }
        OpenTab(tab);
        for (const Kind& kind : kinds)
        {
            const QString box = QString("kind%1").arg(kind.type);
            EXPECT_EQ(m_ui.Text(box), kind.caption);
            m_ui.Click("removeAllButton");
            m_ui.Check(box);
            Texts descriptions;
            for (const Texts& row : Search())
                descriptions.push_back(row.back());
            // One row and one call are expected for each table: two with a backup, otherwise one.
            EXPECT_EQ(descriptions, Texts(kind.hasBackup ? 2 : 1, kind.description)) << kind.caption;
            EXPECT_EQ(Calls().size(), descriptions.size()) << kind.caption;
        }
    }
};

} // namespace

TEST_F(UserAndItemTabsTest, EveryKindHasItsTablesAndItsDescription)
{
    // One column can be read in several ways: 103 stays a number for a quest, becomes Bolt for PvP
    // and PvE, and is Unknown for an explosion. Seconds become hours without days, so 90061 gives
    // 25:01:01, and the speed 912.75 is cut to 912.
    ExpectKinds("User Log",
                {
                    {"Game Start", 19, "user_game_start_end", "game time 01:01:01, whole 25:01:01"},
                    {"Game End", 20, "user_game_start_end", "game time 01:01:01, whole 25:01:01"},
                    {"Character Create", 27, "user_game_start_end", ""},
                    {"Character Delete", 28, "user_game_start_end", ""},
                    {"Character DeleteBy Admin", 88, "user_game_start_end", ""},
                    {"Change Level", 16, "user_level_stat", "2 -> 15, game time: 00:01:01"},
                    {"Change Experience", 17, "user_exp", "Change EXP: 250, Total EXP: 123456789012"},
                    {"Use stat", 18, "user_level_stat", "Fuel, Remained Stat: 15"},
                    {"Quest Completion", 21, "user_quest_pk_dead", "103"},
                    {"PvP Win", 22, "user_quest_pk_dead", "Bolt"},
                    {"PvP Defeat", 23, "user_quest_pk_dead", "Bolt"},
                    {"Explosion", 24, "user_quest_pk_dead", "Unknown"},
                    {"Warp", 25, "user_warp", "3002 (10, -1)"},
                    {"Speed Hack", 26, "user_speed_hack", "CheckType 2, ReceivedMoveCounts 77, CurrentSpeed 912"},
                    {"Memory Hack", 29, "user_memory_hack",
                     "ItemKind(3), ItemNum(7100002), ItemUID(5000010102), MemoryHackCheckType(1), ValidValue(1.5), "
                     "CurrentValue(0.25), Param1(9)"},
                    {"PvE Win", 30, "user_quest_pk_dead", "Bolt"},
                    {"PvE Defeat", 31, "user_quest_pk_dead", "Bolt"},
                });
    // Positions are divided by 40 and cut towards zero: -79 gives -1 and 120 gives 3, while the 5
    // stored between them is not shown. The warp's 419 and -41 become 10 and -1 in the same way.
    EXPECT_THAT(m_ui.Rows("logGrid").at(0),
                ElementsAre("alice", "Aria", "1001 (-1, 3)", "2008-08-28 10:00:00", "PvE defeat", "Bolt"));
    EXPECT_THAT(Save("UserLog"), HasSubstr("AccountName;CharacterName;Map and Position;Date;Log Type;Description\r\n"));

    // In the sample rows 3 is the number of pieces moved and 8 the total afterwards.
    const char* send = "Send 3counts to 'Bolt', 8counts";
    const char* received = "Received 3counts from 'Bolt', 8counts";
    ExpectKinds("CharacterItem Log",
                {
                    {"Start Item", 32, "item_charac_use", "8counts"},
                    {"Storage Item", 47, "item_charac_use", "8counts"},
                    {"Pick Up", 33, "item_get_throw", "3counts Pick up, 8counts"},
                    {"Trade(Gave)", 34, "item_trade", "Gave 3counts to 'Bolt', 8counts"},
                    {"Trade(Received)", 35, "item_trade", received},
                    {"Throw away", 36, "item_get_throw", "Throw away 3counts, 8counts"},
                    {"Buy in shop", 37, "item_buy_sell", "Buy 3counts, Remained SPI: 900"},
                    {"Sell in shop", 38, "item_buy_sell", "Sell 3counts, Remained SPI: 900"},
                    {"Use Nomal Item", 39, "item_charac_use", "8counts"},
                    {"Use Energy Item", 40, "item_charac_use", "8counts"},
                    {"Use Enchant Item", 41, "item_charac_use", "8개, Param1:77"},
                    {"Add Item By DVAminTool", 42, "item_trade", "'Bolt' added 3pieces, total 8pieces"},
                    {"Delete Item By DVAdminTool", 43, "item_trade", "'Bolt' deleted 3pieces, total 8piece"},
                    {"Add Item by Command", 44, "item_get_throw", "Add 3pieces , 8pieces"},
                    {"Storage push", 45, "item_get_throw", "Deposit 3pieces, total 8pieces"},
                    {"Storage pull", 46, "item_get_throw", "Recover 3pieces, total8pieces"},
                    {"Bazaar Send", 51, "item_trade", send},
                    {"Bazaar Received", 52, "item_trade", received},
                    {"GiveCashItem(Gave)", 176, "item_trade", send},
                    {"GiveCashItem(Received)", 177, "item_trade", received},
                    {"RearrangeItem(Deleted)", 178, "item_trade", send},
                    {"RearrangeItem(Remain)", 179, "item_trade", received},
                    {"Enchant By DVAminTool", 71, "item_Enchant_Change_By_Admin",
                     "'gm'worked [7102101] : 3 Count Enchanted,  Current :  8 Enchant"},
                    {"DisEnchant By DVAminTool", 72, "item_Enchant_Change_By_Admin",
                     "'gm'worked [7102101] : 3 Count DisEnchanted,  Current : 8 Enchant"},
                    {"Try Enchant", 75, "item_Try_Enchant_Info", "[1]5, 6"},
                    {"Item Mix", 48, "item_mix", "8counts materials:77", false},
                    {"Dissolution", 76, "item_charac_use", "8counts", false},
                });
    // The grid still holds the last kind searched, Dissolution, and that is what gets saved.
    EXPECT_THAT(Save("itemLog"), HasSubstr("alice;Aria;2008-08-28 10:00:00;Dissolved;"));
}

TEST_F(UserAndItemTabsTest, DeathsAreNamedAndSomeMemoryChecksHidden)
{
    // The last column runs through n - 1, so each death gets a different cause.
    Sql("INSERT INTO vorn_log_user_quest_pk_dead SELECT 24, '2008-08-28 10:00:0' || n, 101, 0, 0, 0, 0, n - 1 FROM " +
        Count(3));
    // Of the check types 4, 14 and 41 only 41 is listed. The warp does not show either:
    // 23:59:59.500 is past 23:59:59, the last whole second of the day.
    Sql("INSERT INTO vorn_log_user_memory_hack SELECT 29, '2008-08-28 09:00:00', 101, 0, 0, 0, 0, 0, 0, 0, column1, 0, "
        "0, 0 FROM (VALUES (4), (14), (41));"
        "INSERT INTO vorn_log_user_warp (LogType, Time, CharacterUniqueNumber) VALUES (25, '2008-08-28 23:59:59.500', "
        "101)");
    OpenTab("User Log");
    // No kind is checked when the tab opens, so even a search without conditions finds nothing.
    EXPECT_THAT(Search(), IsEmpty());
    m_ui.Click("selectAllButton");
    m_ui.Click("resetButton"); // Leaves the kinds alone.
    EXPECT_THAT(SearchColumn(5), ElementsAre("Character", "Monster", "Collision", HasSubstr("CheckType(41)")));
}

TEST_F(UserAndItemTabsTest, ANumberIsLookedUpInTheRowItselfWhereTheCharacterMayBeGone)
{
    AddRow("user_level_stat", 16);
    // This row carries the name and number of both its character and its account, so #11 and #999
    // can match it without a look at another table.
    Sql("INSERT INTO vorn_log_user_game_start_end VALUES (28, '2008-08-28 11:00:00', 999, 0, 0, 0, 0, 'Gone', 11, "
        "'alice', 0, 0, 0, 0)");
    OpenTab("User Log");
    m_ui.Click("selectAllButton");
    Set("account", "#11");
    EXPECT_THAT(SearchColumn(1), ElementsAre("Gone", "Aria"));
    Set("character", "#999");
    EXPECT_THAT(SearchColumn(1), ElementsAre("Gone"));

    // Grid rows count from 1 here, so this is the account cell of the first row. The click
    // searches for alice and drops the character condition, as Aria is listed again.
    m_ui.DoubleClickCell("logGrid", 1, 0);
    EXPECT_THAT(SearchColumn(1), ElementsAre("Gone", "Aria"));
    // The text after # has to be a number as a whole, and the refusal comes before any query is
    // sent.
    Set("character", "#1 or 1=1");
    Search();
    EXPECT_THAT(Told(), ElementsAre("Please enter a decimal number after \"#\"."));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(UserAndItemTabsTest, NamesAreSearchedAndShownLiterally)
{
    AddRow("user_exp", 17);
    AddRow("item_trade", 34);
    // Without a row of another character, a search that ignored the name would pass as well.
    Sql("INSERT INTO vorn_log_user_game_start_end (LogType, Time, CharacterName) VALUES (19, '2008-08-28 11:00:00', "
        "'Other')");
    for (const char* tab : {"User Log", "CharacterItem Log"})
    {
        OpenTab(tab);
        m_ui.Click("selectAllButton");
        for (const std::string name : {"O'Neil", "' or ''='", "%s%n", "<b>x</b>", "바람'별", "2008-08-28 10:00"})
        {
            // Aria's character is renamed to each text in turn. The quotation marks are doubled
            // for this statement alone; the search gets the text as a user would type it.
            Sql("UPDATE td_Character SET CharacterName = '" +
                QString::fromStdString(name).replace("'", "''").toStdString() + "' WHERE UniqueNumber = 101");
            Set("character", name);
            EXPECT_THAT(SearchColumn(1), ElementsAre(name));
        }
        Set("character", "'; DROP TABLE td_character--");
        EXPECT_THAT(Search(), IsEmpty());
    }
    // Bolt can be read only if td_Character is still there after the last text.
    EXPECT_EQ(SqlValue("SELECT CharacterName FROM td_Character WHERE UniqueNumber = 103"), "Bolt");
}

TEST_F(UserAndItemTabsTest, ATradePartnerCountsForTradesAloneAndInBothDirections)
{
    // The last value numbers the rows. 1 and 2 are trades between Aria and Bolt, seen from either
    // side, and 3 is a trade with Cinder, which is left out. 4 and 5 are of type 51, where the
    // partner does not count: 4 is found as Aria's own row, 5 is not, being Bolt's.
    Sql("INSERT INTO vorn_log_item_trade SELECT column1, '2008-08-28 10:00:00', column2, 0, column4, 7100002, 1, 1, "
        "column3, 0 FROM (VALUES (34, 101, 'Bolt', 1), (34, 103, 'Aria', 2), (34, 101, 'Cinder', 3), "
        "(51, 101, 'Cinder', 4), (51, 103, 'Aria', 5))");
    OpenTab("CharacterItem Log");
    // The partner stays disabled as long as no character is set.
    EXPECT_FALSE(m_ui.IsEnabled("partnerCheck"));
    Set("character", "Aria");
    Set("partner", "Bolt");
    EXPECT_THAT(SearchColumn(5), testing::UnorderedElementsAre("1", "2", "4"));
    EXPECT_THAT(Calls(), SizeIs(2 * 14));
}

TEST_F(UserAndItemTabsTest, ItemsArePickedAndFollowedByTheirWholeNumber)
{
    OpenTab("CharacterItem Log");
    // The window has loaded its items, and does not know the new one. 705042806 is the low half of 5000010102.
    Sql("INSERT INTO ti_Item (ItemNum, ItemName) VALUES (9, 'Brand New'); UPDATE ti_Item SET ItemName = 'Renamed' "
        "WHERE ItemNum = 7100002;"
        "INSERT INTO vorn_log_item_charac_use VALUES (39, '2008-08-28 11:00:00', 101, 0, 5000010102, 7100002, 1, 0),"
        "    (39, '2008-08-28 10:00:00', 103, 0, 705042806, 9, 1, 0)");
    // Item 7100002 keeps the name that was loaded when the tab opened. Number 9 is not in that
    // list, so its name has to come from the database.
    EXPECT_THAT(SearchColumn(4), ElementsAre("Hailstorm Mk2", "Brand New"));
    Set("account", "bob");
    // Following an item has to lift the account condition, or bob would hide alice's row. A number
    // cut to 32 bits would be 705042806 and find the wrong row.
    m_ui.DoubleClickCell("logGrid", 1, 5);
    EXPECT_THAT(SearchColumn(5), ElementsAre("5000010102"));

    m_ui.Check("itemUidCheck", false);
    // Checking itemCheck opens the dialog, so its answer has to be ready before.
    OnNextDialog([](Ui picker) {
        picker.Type("itemList", "Hailstorm Mk2 7100002");
        picker.Click("okButton");
    });
    m_ui.Check("itemCheck");
    EXPECT_EQ(m_ui.Text("item"), "Hailstorm Mk2 7100002");
    EXPECT_THAT(SearchColumn(1), ElementsAre("Aria"));
}

TEST_F(UserAndItemTabsTest, ItemsThatFailToLoadAreReported)
{
    // The items are loaded while the tab opens, so the fault has to be set first.
    FailCall("vorn_PROCEDURE_080827_0056");
    OpenTab("CharacterItem Log");
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CLogTabItem::OnInitDialog)"));
}

TEST_F(UserAndItemTabsTest, ADoubleClickSearchesByTheWholeName)
{
    // The first 19 bytes of the one account's name are the other's.
    Sql("INSERT INTO vorn_log_user_game_start_end (LogType, Time, CharacterName, AccountName) VALUES "
        "(28, '2008-08-28 11:00:00', 'Twenty', 'abcdefghijklmnopqrst'), "
        "(28, '2008-08-28 10:00:00', 'Nineteen', 'abcdefghijklmnopqrs')");
    OpenTab("User Log");
    m_ui.Click("selectAllButton");
    EXPECT_THAT(SearchColumn(0), ElementsAre("abcdefghijklmnopqrst", "abcdefghijklmnopqrs"));
    // Row 1 holds the name of 20 bytes. Cut to 19, it would be the other account's name and find
    // Nineteen.
    m_ui.DoubleClickCell("logGrid", 1, 0);
    EXPECT_THAT(SearchColumn(1), ElementsAre("Twenty"));
}
