/*
 * Drives the TradeCenter and ReturnAuction tabs from their widgets down to the stored procedures
 * they call. A test inserts rows with Sql, opens a tab, sets conditions and searches, then
 * compares the rows shown, the calls made and the messages told. Reading Calls or Told also clears
 * it, so what a test reads next belongs to the steps in between.
 */
#include "tests/logs/LogWindowTest.h"

TEST_F(LogWindowTest, TheTradeCenterBindsEveryCondition)
{
    // Both rows store 250, but the row of 'Armor' shows 1 in that column. Influence 4 reads OSN
    // and 3 reads ERROR!!. The numbers 5000000001 and 5000010102 do not fit 32 bits, so a narrowed
    // value would show here.
    Sql("INSERT INTO vorn_log_market VALUES"
        "(5000000001, 1, 'O''Neil', 101, '2008-08-28 11:00:00', 4, 900, 1, 250, 77, 9, 18, 'Kit', 1, 5001, 3),"
        "(2, 2, 'Bolt', 103, '2008-08-27 00:00:00', 3, 50, 0, 250, 5000010102, 8, 16, 'Armor', 0, 0, 0)");
    OpenTab("TradeCenter Log");
    EXPECT_THAT(Search(), ElementsAre(Texts{"5000000001", "Sell", "O'Neil(101)", "2008-08-28 11:00:00", "OSN",
                                            "900(WP)", "250", "77(9)", "Kit", "1", "5001", "3"},
                                      Texts{"2", "Buy", "Bolt(103)", "2008-08-27 00:00:00", "ERROR!!", "50(SPI)", "1",
                                            "5000010102(8)", "Armor", "0", "0", "0"}));
    EXPECT_THAT(Calls(), ElementsAre("vorn_Market_Get_LogData(tinyint 1, datetime 2008-08-27 00:00:00, datetime "
                                     "2008-08-28 23:59:59, tinyint 0, '', int 0, int 0, int 0, tinyint 2, tinyint 1, "
                                     "tinyint 0, tinyint 0, tinyint 0)"));
    EXPECT_THAT(Save("Trade Market itemLog"),
                HasSubstr("IDX;TradeStatus;Character Name(UID);Date;Influence;Price(Type);"));

    m_ui.Check("periodCheck", false);
    m_ui.Check("influenceCheck");
    m_ui.Choose("influence", "OSN");
    Set("character", "O'Neil");
    Set("characterUid", "101");
    Set("itemUid", "77");
    Set("itemNumber", "9");
    m_ui.Click("selectAllButton");
    EXPECT_THAT(Search(), SizeIs(1));
    // Selecting all kinds turns the last three arguments from 0 into 3, 4 and 3. The dates are
    // left open because the period is switched off, which the first argument, 0, tells the
    // procedure.
    EXPECT_THAT(Arguments(0),
                ElementsAre("0", testing::_, testing::_, "4", "O'Neil", "101", "77", "9", "2", "1", "3", "4", "3"));
}

TEST_F(LogWindowTest, TheMarketTabsCheckTheirInputFirst)
{
    // Eleven Korean characters need at least 22 bytes, more than the 20-byte CharacterName field.
    // 5000010102 is a number the table can hold, but the procedure takes an int, so the input
    // check has to stop it.
    const std::vector<std::array<const char*, 3>> cases{
        {"character", "", "Invalid input value(CharacterName)!!"},
        {"character", "가나다라마바사아자차카", "Invalid input value(CharacterName)!!"},
        {"characterUid", "0", "Invalid input value(CharacterUID)!!"},
        {"itemUid", "0", "Invalid input value(ItemUID)!!"},
        {"itemUid", "5000010102", "Please enter an integer between -2147483648 and 2147483647."},
        {"itemNumber", "0", "Invalid input value(ItemNum)!!"},
        {"maxCount", "-5", "Please enter an integer between 0 and 2147483647."},
    };
    for (const char* tab : {"ReturnAuction Log", "TradeCenter Log"})
    {
        OpenTab(tab);
        for (const auto& [condition, text, refusal] : cases)
        {
            Set(condition, text);
            Search();
            EXPECT_THAT(Told(), ElementsAre(refusal));
            EXPECT_THAT(Calls(), IsEmpty());
            // Without the reset, a refused condition would still be set in the next case and could
            // be the one reported.
            m_ui.Click("resetButton");
        }
    }
    m_ui.Click("removeAllButton");
    Search();
    EXPECT_THAT(Told(), ElementsAre("No option is selected.(Kind of log)!!"));
}

TEST_F(LogWindowTest, TheTradeCenterTellsWhenItsRowsAreNotAll)
{
    Sql("INSERT INTO vorn_log_market (Idx, Status, CharacterUID, Time, Influence, ItemUID, ItemNum) "
        "SELECT n, 1, 1, '2008-08-28 11:00:00', 1, 1, 1 FROM " +
        Count(2100));
    OpenTab("TradeCenter Log");
    // With no count given, 2000 of the 2100 rows are shown; a maxCount of 30 still brings 100.
    // Each of the two searches tells once that rows are left out.
    EXPECT_THAT(Search(), SizeIs(2000));
    Set("maxCount", "30");
    EXPECT_THAT(Search(), SizeIs(100));
    EXPECT_THAT(Told(), ElementsAre(LIMIT_TEXT, LIMIT_TEXT));

    FailCall("vorn_Market_Get_LogData", Fault::FailAfterRows);
    // A failure after the first row keeps that row and tells only the error. When no row arrives,
    // the message about no data follows it.
    EXPECT_THAT(Search(), SizeIs(1));
    EXPECT_THAT(Told(), ElementsAre("DBQueryLoadMarketData error !!"));
    FailCall("vorn_Market_Get_LogData");
    Search();
    EXPECT_THAT(Told(), ElementsAre("DBQueryLoadMarketData error !!", "No data !!"));
    EXPECT_EQ(m_ui.Text("total"), "0");
}

TEST_F(LogWindowTest, TheAuctionSearchesBidsOfEndedSlotsOrItemsOfAny)
{
    Sql("INSERT INTO vorn_log_destroy_auction VALUES"
        "(1, 4, 'Bolt', 103, '2008-08-28 11:59:59', 4, 900, 0, 250, 77, 9, 18, 'Kit', 1, 5001, 3, 12),"
        "(2, 1, '', 0, '2008-08-28 23:00:00', 0, 0, 1, 1, 78, 9, 18, 'Kit', 0, 0, 0, 0)");
    OpenTab("ReturnAuction Log");
    m_ui.SetTime("slotDay", {2008, 8, 28});
    m_ui.Choose("slotList", "AM 09:00 ~ AM 12:00");
    m_ui.Check("influenceCheck");
    m_ui.Choose("influence", "OSN");
    m_ui.Check("statusCheck");
    m_ui.Choose("status", "Bidding");
    Set("character", "Bolt");
    Set("characterUid", "103");
    Set("itemUid", "77");
    Set("itemNumber", "9");
    // The slot ends a second before noon, and the first row, of that very second, is still found.
    // Its status and influence are both stored as 4 but sent as 3 and 2, so the codes in the call
    // are not the stored ones.
    Search();
    EXPECT_THAT(Calls(), ElementsAre("vorn_DestroyAuction_Get_LogData_byCondition(tinyint 1, datetime 2008-08-28 "
                                     "09:00:00, datetime 2008-08-28 11:59:59, tinyint 3, tinyint 2, 'Bolt', int 103, "
                                     "int 77, int 9)"));
    EXPECT_THAT(Save("Return Auction itemLog"),
                HasSubstr("1;bidding;Bolt(103);2008-08-28 11:59:59;OSN;900(SPI);1;77(9);Kit;1;5001;3;12\r\n"));

    m_ui.Choose("slotList", "PM 12:00 ~ PM 03:00");
    m_ui.Check("slotCheck", false);
    EXPECT_THAT(Search(), IsEmpty());
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(Told(), ElementsAre("Auction is in progress or the time value is not correct.!!", "No data !!"));

    EXPECT_FALSE(m_ui.IsEnabled("itemSlotDay"));
    m_ui.Check("auctionItemCheck");
    EXPECT_FALSE(m_ui.IsEnabled("character"));
    m_ui.SetTime("itemSlotDay", {2008, 8, 28});
    // The item search takes a slot later on the same day than the one refused above. Its end,
    // midnight, is sent as 23:59:59 of the chosen day, and influence 0 shows as a blank.
    m_ui.Choose("itemSlotList", "PM 09:00 ~ AM 00:00");
    m_ui.Check("itemStatusCheck");
    EXPECT_THAT(SearchColumn(4), ElementsAre(" "));
    EXPECT_THAT(Calls(), ElementsAre("vorn_DestroyAuction_Get_LogData_byItem(tinyint 1, datetime 2008-08-28 21:00:00, "
                                     "datetime 2008-08-28 23:59:59, tinyint 1)"));
}

TEST_F(LogWindowTest, TheTradeCenterNamesAStoredNameTooLongForItsField)
{
    Sql("INSERT INTO vorn_log_market (Idx, Status, CharacterUID, Time, Influence, ItemUID, ItemNum) VALUES (1, 1, 1, "
        "'2008-08-28 11:00:00', 1, 1, 1)");
    OpenTab("TradeCenter Log");
    // At 21 bytes the name is one over its field, and the row is refused rather than cut. The
    // message counts from 1: CharacterName is column 3, after Idx and Status.
    GiveWiderText("vorn_Market_Get_LogData", "CharacterName", 1, std::string(21, 'c'));
    Search();
    EXPECT_THAT(Told(), ElementsAre("DBQueryLoadMarketData error !!\nCharacterName does not fit: 21 bytes, field 20 "
                                    "bytes (dbo.vorn_Market_Get_LogData, row 1, column 3)",
                                    "No data !!"));
}
