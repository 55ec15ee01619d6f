/*
 * Works the auto notice, petition and scrambler windows as a user would. The checks compare the
 * messages told, the procedures called, the rows stored and the exact bytes that reach the server.
 * Told hands over the messages since it was last read, while ForgetCalls has to be called before a
 * step whose calls are to be compared alone.
 */
#include "tests/support/ToolTest.h"

TEST_F(ToolTest, AutoNoticesAreEditedSavedAndReloaded)
{
    const Ui ui = Open("autoNoticesButton");
    EXPECT_THAT(ui.Rows("noticeList"),
                ElementsAre(Texts{"1", "Game masters never ask for your password."},
                            Texts{"2", "Happy hour starts at 20:00."}, Texts{"3", "즐거운 비행 되세요."}));
    EXPECT_EQ(ui.Text("loopTimeEdit"), "30");

    ui.Click("deleteButton"); // Nothing is selected.
    // Rows count from 1, so this removes the happy hour notice. The selection then rests on the
    // Korean one, which the up button moves to the top. The new row comes third.
    ui.ClickCell("noticeList", 2);
    ui.Click("deleteButton");
    ui.Click("downButton"); // It is the last.
    ui.Click("upButton");
    ui.Click("insertButton");
    EXPECT_FALSE(ui.EditCell("noticeList", 3, 0, "9"));
    EXPECT_TRUE(ui.EditCell("noticeList", 3, 1, std::string(300, 'x')));
    ui.Choose("useFlag", "No");
    // The field is in minutes and the procedure takes seconds, so this value would overflow 32
    // bits. It is held to 604800 seconds, one week, and the interval of 1 is raised to 5.
    ui.Type("loopTimeEdit", "2000000000");
    ui.Type("intervalTimeEdit", "1");

    ForgetCalls();
    ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre("Success update DB."));
    EXPECT_THAT(
        Calls(),
        ElementsAre("vorn_Update_AdminAutoNoticeInfo(int 0, int 604800, int 5, 'admin')",
                    "vorn_Insert_AdminAutoNoticeString(int 1, int 1, '즐거운 비행 되세요.')",
                    "vorn_Insert_AdminAutoNoticeString(int 0, int 2, 'Game masters never ask for your password.')",
                    "vorn_Insert_AdminAutoNoticeString(int 0, int 3, '" + std::string(255, 'x') + "')"));
    ui.Click("reloadButton");
    EXPECT_THAT(Told(), ElementsAre(StartsWith("Success send message")));
    EXPECT_EQ(WaitForMessage(T_PA_ADMIN_RELOAD_ADMIN_NOTICE_SYSTEM), Hex("16 B0"));

    // Three rows are there, so 17 of these 18 inserts fill the list to its limit of 20, and the
    // last is refused. The new rows are not saved, so opening again shows three.
    for (int row = 4; row <= 21; ++row)
        ui.Click("insertButton");
    EXPECT_THAT(Told(), ElementsAre("Can't insert Notice String !!"));
    EXPECT_THAT(Open("autoNoticesButton").Rows("noticeList"), SizeIs(3));
}

TEST_F(ToolTest, AutoNoticesThatFillTheirFieldsAreSavedWhole)
{
    // The first two texts fill the field's 256 bytes, as the Korean character takes two. A loaded
    // text may be that long, while a typed one is cut to 255.
    const std::string full(256, 'n'), edge = std::string(254, 'e') + "별", shorter(255, 's');
    Sql("UPDATE td_AdminAutoNoticeInfo SET EditorAccountName = 'TwentyByteEditorName';"
        "DELETE FROM td_AdminAutoNoticeString; INSERT INTO td_AdminAutoNoticeString VALUES (1, '" +
        full + "'), (2, '" + edge + "'), (3, '" + shorter + "')");
    const std::string stored = "SELECT * FROM td_AdminAutoNoticeInfo, td_AdminAutoNoticeString";
    const TextRows before = Sql(stored);

    const Ui ui = Open("autoNoticesButton");
    EXPECT_EQ(ui.ColumnOf("noticeList", 1), (Texts{full, edge, shorter}));
    // Saving without a change must leave both tables exactly as they were, the 20-byte editor name
    // included.
    ui.Click("updateButton");
    EXPECT_EQ(Sql(stored), before);

    // Another field changed, and the rows moved: the texts stay whole, and a typed one is cut.
    ui.Type("loopTimeEdit", "45");
    ui.ClickCell("noticeList", 1);
    ui.Click("downButton");
    EXPECT_TRUE(ui.EditCell("noticeList", 3, 1, std::string(256, 't')));
    ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre("Success update DB.", "Success update DB."));
    EXPECT_EQ(Sql("SELECT LoopSec, EditorAccountName FROM td_AdminAutoNoticeInfo"),
              (TextRows{{"2700", "TwentyByteEditorName"}}));
    EXPECT_EQ(Sql("SELECT * FROM td_AdminAutoNoticeString ORDER BY NoticeStringIndex"),
              (TextRows{{"1", edge}, {"2", full}, {"3", std::string(255, 't')}}));
}

TEST_F(ToolTest, AutoNoticesThatDoNotFitTheirFieldAreNamed)
{
    GiveWiderText("vorn_Load_AdminAutoNoticeString", "NoticeString", 3, std::string(257, 'n'));
    Open("autoNoticesButton");
    EXPECT_THAT(Told(), ElementsAre("DBQueryLoadNoticeStringList error !!\nNoticeString does not fit: "
                                    "257 bytes, field 256 bytes (dbo.vorn_Load_AdminAutoNoticeString, row 3, column 2)",
                                    "Can not load AdminAutoNotice from DB !!"));
}

TEST_F(ToolTest, AutoNoticesClaimNoSuccessThatTheyDidNotHave)
{
    // Some rows arrive before the failure, but a list that may be incomplete must not be opened
    // for editing.
    FailCall("vorn_Load_AdminAutoNoticeString", Fault::FailAfterRows);
    EXPECT_FALSE(Open("autoNoticesButton").IsOpen());
    EXPECT_THAT(Told(), ElementsAre("DBQueryLoadNoticeStringList error !!", "Can not load AdminAutoNotice from DB !!"));

    const Ui ui = Open("autoNoticesButton");
    FailCall("vorn_Update_AdminAutoNoticeInfo");
    ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre("DBQueryUpdateAdminNoticeInfo error !!"));
    // The three notices are still sent after the first call fails, but success is not reported.
    EXPECT_THAT(Calls("vorn_Insert_AdminAutoNoticeString"), SizeIs(3));

    StartClient().Click("disconnectButton");
    // The list is emptied here so that the check below proves that nothing reached the database
    // after the disconnect.
    ForgetCalls();
    ui.Click("updateButton");
    ui.Click("reloadButton");
    EXPECT_THAT(Told(), ElementsAre("disconnected from PreServer !!", "disconnected from PreServer !!"));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(ToolTest, PetitionsAreSwitchedAtOnceOrForAPeriod)
{
    m_settings.now = [] { return GameDateTime(2024, 5, 1, 10, 30, 45); };
    const Ui ui = Open("petitionSystemButton");
    for (const char* button : {"onButton", "offButton", "applyButton"})
        ui.Click(button);
    WaitForMessage(T_PA_ADMIN_PETITION_SET_PERIOD, 3);
    // The two bytes after the type are 01 00 for on, 00 01 for off and 00 00 for a period. The
    // times are zero except in the last message, which runs for one day: E8 07 is 2024 with the
    // low byte first, then come month, day, 10 and 30. The 45 seconds are dropped.
    EXPECT_THAT(Received(T_PA_ADMIN_PETITION_SET_PERIOD),
                ElementsAre(Hex("13 B0 01 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"),
                            Hex("13 B0 00 01  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"),
                            Hex("13 B0 00 00  E8 07 05 01 0A 1E 00 00  E8 07 05 02 0A 1E 00 00")));

    ui.Click("cancelButton");
    EXPECT_EQ(Open("petitionSystemButton").Window(), ui.Window());
    StartClient().Click("disconnectButton");
    ui.Click("onButton");
    EXPECT_THAT(Told(), ElementsAre("disconnected from PreServer !!"));
}

TEST_F(ToolTest, TheScramblerNeedsNoLogin)
{
    StartClient().Click("encryptionButton");
    const Ui ui = MainWindow().GetToolWindow(Tool::Encryption);
    // A source character is combined with a key character by exclusive or and written as two hex
    // digits: b with a is 62 and 61, giving 03. Equal characters give 00, so 500 of them make 1000
    // zeros. One character more is refused, and the result is left empty.
    const std::vector<std::array<std::string, 4>> cases{
        {"abcde", "aaaaz", "0003020504", ""},
        {"", "key", "", "Input Source String !!"},
        {"text", "", "", "Input Key String !!"},
        {std::string(500, 'a'), "a", std::string(1000, '0'), ""},
        {std::string(501, 'a'), "a", "", "DV Encrytion encode failure !!"},
    };
    for (const auto& [source, key, result, told] : cases)
    {
        ui.Type("sourceEdit", source);
        ui.Type("keyEdit", key);
        ui.Click("encryptButton");
        EXPECT_EQ(ui.Text("resultEdit"), result);
        EXPECT_EQ(Told(), told.empty() ? Texts{} : Texts{told});
    }
}
