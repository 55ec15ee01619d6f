/*
 * Runs the world ranking windows by script, from logging in to the messages the operator reads,
 * and checks three things: those messages, the stored procedures called, and the rows left in the
 * game database and in the two ranking databases, live and test. A test first puts its
 * registration and characters into the tables, then opens the ranking window, and then presses the
 * buttons of the dialogs behind it. Pressing them moves rankers from the characters to the local
 * ranking, up to the chosen ranking server and back down. What was told and what was called piles
 * up between checks, so the tests read or forget it at the point from which they want to count.
 */
#include "tests/war/WarWindowTest.h"

#include <sys/stat.h>

namespace
{

class WorldRankingTest : public WarWindowTest
{
protected:
    // The answer is queued before the window is opened, because the question comes up while Open
    // is still running. "okButton" leads to the live ranking database and "testServerButton" to
    // the test one. The window is kept in m_ui, which In and Steps need, so this has to be called
    // before them.
    Ui OpenRanking(const char* answer = "okButton")
    {
        LogIn();
        OnNextDialog([answer](Ui question) { question.Click(answer); });
        return m_ui = Open("worldRankingButton");
    }

    // Queues the script first and clicks second, since the click is what brings up the dialog that
    // the script handles. The script has finished by the time the click returns, so it may hold
    // references to the caller's locals, as Steps does.
    void In(const char* button, std::function<void(Ui)> script)
    {
        OnNextDialog(std::move(script));
        m_ui.Click(button);
    }

    /// Gives what the operator was told.
    Texts Steps(std::initializer_list<const char*> buttons)
    {
        // All buttons are pressed in one opening of the dialog, in the order given. The texts
        // returned also include whatever was told earlier and not yet read.
        In("updateRankingButton", [&](Ui steps) {
            for (const char* button : buttons)
                steps.Click(button);
        });
        return Told();
    }

    // The symbol is three bytes long and its stored size is 3, so the two agree. Service 2007 and
    // group 61 are the numbers the expected calls below carry.
    void Register()
    {
        Sql("INSERT INTO td_WrkSelfService VALUES (2007, 'Homeland', x'424D01', 3);"
            "INSERT INTO td_WrkServerGroup VALUES (61, 'First')");
    }

    // The kind becomes part of the table's name, so it must be Level, Fame or PVP. Whole rows come
    // back, so comparing two databases compares every column.
    TextRows Rankers(const std::string& kind, int service, Database database)
    {
        return Sql(Format("SELECT * FROM td_Wrk%sRanking WHERE ServiceUID = %d", kind, service), database);
    }

    Ui m_ui;
};

TEST_F(WorldRankingTest, TheFiveStepsExchangeTheRankersUnchanged)
{
    Register();
    // Gives the columns values that differ from each other, so that a mix-up on the way would
    // show. Aria, number 101 and level 82, gets 82 wins and 101 losses, which are the figures in
    // the last expected call.
    Sql("UPDATE td_Character SET Propensity = Level * 7, PvPWin = Level, PvPLose = UniqueNumber");
    OpenRanking();
    for (int round = 0; round < 2; ++round) // The second replaces the first.
        EXPECT_THAT(Steps({"servicesButton", "arrangeButton", "uploadButton", "downloadButton", "reloadButton"}),
                    ElementsAre("Success to update all service list.", "Success to arrange local ranking.",
                                "Success to upload local ranking to world ranking server .",
                                "Success to download world ranking.", "Success to send reload world ranking."));

    // Service 2007 is the home service with four rankers, 2042 a foreign one with two. After two
    // rounds the counts would be 8 and 4 if a round added to the lists instead of replacing them.
    for (const char* kind : {"Level", "Fame", "PVP"})
        for (const auto& [service, count] : {std::pair(2007, 4), {2042, 2}})
        {
            EXPECT_THAT(Rankers(kind, service, Database::Game1), SizeIs(count)) << kind;
            EXPECT_EQ(Rankers(kind, service, Database::Game1), Rankers(kind, service, Database::RankingLive)) << kind;
        }
    // The live server was chosen on opening, so nothing may reach the test one.
    EXPECT_THAT(Rankers("Level", 2007, Database::RankingTest), IsEmpty());
    // This name comes from the ranking server's list of services, which the first step copied into
    // the game database.
    EXPECT_EQ(SqlValue("SELECT ServiceName FROM td_WrkService"), "Meridian");
    // The reload message is its number alone, low byte first, with no body.
    EXPECT_EQ(WaitForMessage(0xB017), Hex("17 B0"));
    // Other calls may come between these, and their order is not checked here. The foreign ranker
    // has a negative number, a Korean name and the value 91234567890.625, which takes 40
    // significant bits and would be rounded in a 32-bit float.
    EXPECT_THAT(Calls(),
                testing::IsSupersetOf(
                    {"vorn_wrk_delete_selfAllFameRanking(int 2007, int 61)",
                     "vorn_wrk_arrange_selfAllPVPRanking(int 2007, int 61, 'First')",
                     "vorn_wrk_get_LevelRanking(int 2007, tinyint 1)",
                     "vorn_wrk_insert_LevelRanker(int 2042, tinyint 1, int 7, 'Meridian-East', int -2000000001, "
                     "'먼하늘', int 4096, tinyint 2, tinyint 110, float 91234567890.625, '20240305 07:08:09.000')",
                     "vorn_wrkR_insert_PVPRanker_to_WRankingServer(int 2007, tinyint 1, int 61, 'First', int 101, "
                     "'Aria', int 4096, tinyint 2, tinyint 82, int 82, int 101, int 63)"}));
}

// A missing time has to survive both directions: one ranker without it lies on the ranking server
// and is downloaded, another lies in the local ranking and is uploaded.
TEST_F(WorldRankingTest, ALevelRankerWithoutATimeIsCopiedWithNone)
{
    Register();
    OpenRanking();
    // The local ranking is empty until it is arranged, so this must come before the update of its
    // first row below.
    Steps({"arrangeButton"});
    // The first ranker of each list, so that without the time nothing would be copied.
    Sql("UPDATE td_WrkLevelRanking SET LevelUpTime = NULL WHERE CharacterUID = -2000000001", Database::RankingLive);
    Sql("UPDATE td_WrkLevelRanking SET LevelUpTime = NULL WHERE rowid = (SELECT min(rowid) FROM td_WrkLevelRanking)");
    // From here on only the upload and the download are recorded.
    ForgetCalls();
    EXPECT_THAT(
        Steps({"uploadButton", "downloadButton"}),
        ElementsAre("Success to upload local ranking to world ranking server .", "Success to download world ranking."));

    for (const auto& [service, count] : {std::pair(2007, 4), {2042, 2}})
    {
        EXPECT_THAT(Rankers("Level", service, Database::Game1), SizeIs(count)) << service;
        EXPECT_EQ(Rankers("Level", service, Database::Game1), Rankers("Level", service, Database::RankingLive));
    }
    // One is the row emptied on the server itself, the other arrived with the upload.
    EXPECT_EQ(SqlValue("SELECT count(*) FROM td_WrkLevelRanking WHERE LevelUpTime IS NULL", Database::RankingLive),
              "2");
    // The missing time is handed over as NULL and not as a date of zeros.
    EXPECT_THAT(Calls(), Contains("vorn_wrk_insert_LevelRanker(int 2042, tinyint 1, int 7, 'Meridian-East', "
                                  "int -2000000001, '먼하늘', int 4096, tinyint 2, tinyint 110, "
                                  "float 91234567890.625, NULL)"));
}

// The name fields hold 20 bytes, so these names leave no room for a closing zero. Code that
// counted on one would lose the last byte or run on into the next field.
TEST_F(WorldRankingTest, NamesThatFillTheirFieldsTravelWhole)
{
    // Each of 20 bytes; the ranked one ends in a character of two.
    const std::string service = "Homeland-Twenty-Byte", group = "First-Group-TwentyBy", ranked = "Aria-Eighteen-Byte별";
    // Ten Korean characters of two bytes each also make 20.
    const std::string other = "Meridian-East-Twenty", otherRanked = "먼하늘스무바이트이름";
    Sql("INSERT INTO td_WrkSelfService VALUES (2007, '" + service + "', x'424D01', 3);" +
        "INSERT INTO td_WrkServerGroup VALUES (61, '" + group + "');" + "UPDATE td_Character SET CharacterName = '" +
        ranked + "' WHERE UniqueNumber = 101");
    // Group 7 belongs to the foreign rankers. Their names are lengthened on the ranking server, so
    // they are put to the test by the download, as the local ones are by the upload.
    Sql("UPDATE td_WrkService SET ServiceName = '" + other + "'", Database::RankingLive);
    for (const char* kind : {"Level", "Fame", "PVP"})
        Sql(Format("UPDATE td_Wrk%sRanking SET ServerGroupName = '%s', CharacterName = '%s' WHERE ServerGroupID = 7",
                   kind, other, otherRanked),
            Database::RankingLive);
    const std::string registration =
        "SELECT ServiceName, SymbolSize, ServerGroupName FROM td_WrkSelfService, td_WrkServerGroup";
    // Taken before any window opens, to be compared after the setting dialog has saved.
    const TextRows registered = Sql(registration);

    OpenRanking();
    // Nothing is typed. The names go from the tables into the edit fields and back, which must
    // change neither them nor the symbol's size.
    In("serviceSettingButton", [](Ui ui) {
        ui.Click("updateServiceButton");
        ui.Click("updateGroupButton");
    });
    EXPECT_EQ(Sql(registration), registered);
    EXPECT_EQ(Sql("SELECT ServiceName FROM td_WrkService WHERE ServiceUID = 2007", Database::RankingLive),
              (TextRows{{service}}));
    // The first two are the setting dialog's answers for the service and the group, which nobody
    // has read yet. The other four belong to the steps.
    EXPECT_THAT(Steps({"servicesButton", "arrangeButton", "uploadButton", "downloadButton"}),
                ElementsAre(StartsWith("Success"), StartsWith("Success"), StartsWith("Success"), StartsWith("Success"),
                            StartsWith("Success"), StartsWith("Success")));
    EXPECT_EQ(SqlValue("SELECT group_concat(ServiceName) FROM td_WrkService"), service + "," + other);
    for (const char* kind : {"Level", "Fame", "PVP"})
    {
        const std::string names = Format("SELECT ServerGroupName, CharacterName FROM td_Wrk%sRanking WHERE "
                                         "CharacterUID IN (101, -2000000001) ORDER BY CharacterUID",
                                         kind);
        // Sorted by number, the foreign ranker -2000000001 comes before 101.
        const TextRows expected{{other, otherRanked}, {group, ranked}};
        EXPECT_EQ(Sql(names), expected) << kind;
        EXPECT_EQ(Sql(names, Database::RankingLive), expected) << kind;
    }
}

// Each of the three steps that replace a list has its load fail after rows have already arrived.
// The step must notice this before it deletes the old list, or the list would end up shorter than
// it was.
TEST_F(WorldRankingTest, APartialListNeverReplacesAWholeOne)
{
    Register();
    OpenRanking();
    // A complete run first, so that there are lists to lose.
    Steps({"servicesButton", "arrangeButton", "uploadButton", "downloadButton"});
    ForgetCalls();
    for (const char* load : {"vorn_wrkR_loadAllService_from_WRankingServer", "vorn_wrk_get_LevelRanking",
                             "vorn_wrkR_get_LevelRanking_from_WRankingServer"})
        FailCall(load, Fault::FailAfterRows);
    EXPECT_THAT(Steps({"servicesButton", "uploadButton", "downloadButton"}),
                ElementsAre("DBQ_UpdateAllServiceList fail !!", "DBQ_UploadLocalRanking fail !!",
                            "DBQ_DownloadWorldRanking fail !!"));
    // The procedures that empty a list have "delete" in their names, so none of them may have been
    // reached.
    EXPECT_THAT(Calls(), Not(Contains(HasSubstr("delete"))));
}

// The size comes from other services and cannot be relied on as a length. It is brought into 0 to
// 2000: -1 becomes 0 and 70000 becomes 2000. The symbol is stored at its full 2000 bytes either
// way.
TEST_F(WorldRankingTest, AnotherServicesSymbolSizeStaysWithinTheField)
{
    Sql("INSERT INTO td_WrkService VALUES (2050, 'Low', x'01', -1), (2051, 'High', x'02', 70000)",
        Database::RankingLive);
    OpenRanking();
    Steps({"servicesButton"});
    EXPECT_EQ(Sql("SELECT length(Symbol), SymbolSize FROM td_WrkService WHERE ServiceUID >= 2050"),
              (TextRows{{"2000", "0"}, {"2000", "2000"}}));
}

TEST_F(WorldRankingTest, RegistersAndWithdrawsOnTheChosenServer)
{
    // 2 + 1997 + 1 bytes make 2000, the largest size accepted. The zeros inside and the mark at
    // the very end show whether the symbol is cut short as if it were text.
    const std::string symbol = "BM" + std::string(1997, '\0') + "!";
    WriteFile("symbol.bmp", symbol);
    OpenRanking("testServerButton");
    In("serviceSettingButton", [this](Ui ui) {
        ChooseNextFile("symbol.bmp");
        ui.Click("browseButton");
        ui.Type("serviceNameEdit", "First-Name");
        ui.Click("updateServiceButton");
        ui.Type("groupIdEdit", "61");
        ui.Type("groupNameEdit", "First");
        ui.Click("updateGroupButton");
    });
    // The second visit changes only the name and chooses no file, so the symbol has to come from
    // what was stored before.
    In("serviceSettingButton", [](Ui ui) {
        EXPECT_EQ(ui.Text("groupIdEdit"), "61");
        ui.Type("serviceNameEdit", "Homeland");
        ui.Click("updateServiceButton");
    });
    EXPECT_THAT(Told(), ElementsAre("Success to update SelfServiceInfo !!", "Success to update ServerGroupInfo !!",
                                    "Success to update SelfServiceInfo !!"));
    // The bytes appear as hex, two digits each: 424D, then 1997 pairs of zeros, then 21 for the
    // mark. The last column is the symbol's size.
    const TextRows service{{"2000", "Homeland", "0x424D" + std::string(2 * 1997, '0') + "21", "2000"}};
    EXPECT_EQ(Sql("SELECT * FROM td_WrkSelfService"), service);
    EXPECT_EQ(Sql("SELECT * FROM td_WrkService WHERE ServiceUID = 2000", Database::RankingTest), service);

    // Each button is pressed twice, and the second press finds nothing left to delete. The calls
    // are forgotten inside the script, after the dialog has done its own loading.
    In("serviceSettingButton", [this](Ui ui) {
        ForgetCalls();
        for (const char* button :
             {"deleteGroupButton", "deleteGroupButton", "deleteServiceButton", "deleteServiceButton"})
            ui.Click(button);
    });
    EXPECT_THAT(Told(), ElementsAre("Success to delete ServerGroupInfo !!", "You have to register ServerGroupInfo !!",
                                    "Success to delete SelfServiceInfo !!",
                                    "You have to register this service to WorldRankingServer !!"));
    // The rankers of a group go before the group's own row. When the service is withdrawn the
    // group is already gone, so its number is passed as 0. The refused presses call nothing, since
    // the list is exact.
    EXPECT_THAT(Calls(), ElementsAre("vorn_wrkR_delete_AllRankingList_from_WRankingServer(int 2000, int 61)",
                                     "vorn_wrkR_delete_AllRankingList_from_LRankingServer(int 2000, int 61)",
                                     "vorn_wrk_delete_ServerGroupInfo_forWRK()",
                                     "vorn_wrkR_deleteService_from_WRankingServer(int 2000)",
                                     "vorn_wrkR_delete_AllRankingList_from_WRankingServer(int 2000, int 0)",
                                     "vorn_wrk_delete_selfServiceInfo()"));
}

// Rankers are deleted by service and group. Without a registered service there is no number to
// delete by, so only the group's row may go.
TEST_F(WorldRankingTest, AGroupWithoutAServiceDeletesNobodysRankers)
{
    Sql("INSERT INTO td_WrkServerGroup VALUES (61, 'First')");
    OpenRanking();
    In("serviceSettingButton", [this](Ui ui) {
        ForgetCalls();
        ui.Click("deleteGroupButton");
    });
    EXPECT_THAT(Told(), ElementsAre("Success to delete ServerGroupInfo !!"));
    EXPECT_THAT(Calls(), ElementsAre("vorn_wrk_delete_ServerGroupInfo_forWRK()"));
}

// Arranging loads the service and then the group. If either load fails, the operator must read of
// a database error and not be told to register a service that is already registered.
TEST_F(WorldRankingTest, AFailedLoadIsNotTakenForAMissingRegistration)
{
    Register();
    OpenRanking();
    for (const char* load : {"vorn_wrk_load_selfServiceInfo", "vorn_wrk_load_ServerGroupInfo_forWRK"})
    {
        FailCall(load);
        EXPECT_THAT(Steps({"arrangeButton"}), ElementsAre(StartsWith("DB Execute Error !!"))) << load;
    }
}

TEST_F(WorldRankingTest, AStoredNameTooLongForItsFieldIsNamed)
{
    Register();
    OpenRanking();
    // One byte more than the field takes. It is set up again further down, for the second load.
    GiveWiderText("vorn_wrk_load_selfServiceInfo", "ServiceName", 1, std::string(21, 's'));
    m_ui.Click("serviceSettingButton");
    const std::string misfit =
        "\nServiceName does not fit: 21 bytes, field 20 bytes (dbo.vorn_wrk_load_selfServiceInfo, row 1, column 2)";
    // The same misfit is reported by both callers, the dialog and the step, each putting its own
    // name in front.
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CWRSeviceSettingDlg::OnInitDialog)" + misfit));
    GiveWiderText("vorn_wrk_load_selfServiceInfo", "ServiceName", 1, std::string(21, 's'));
    EXPECT_THAT(Steps({"arrangeButton"}),
                ElementsAre("DB Execute Error !!(CWRankingManagement::DBQ_LoadSelfServiceInfo)" + misfit));
}

// Every refusal has to come before the database is reached, so the dialog's list of calls stays
// empty to the end.
TEST_F(WorldRankingTest, RefusesWhatCannotBeRegistered)
{
    Register();
    WriteFile("big.bmp", std::string(2001, 'x'));
    // Read, either would hold the whole program until another one wrote to it.
    ASSERT_EQ(mkfifo("fifo.bmp", 0600), 0);
    ASSERT_TRUE(QDir().mkdir("folder.bmp"));
    OpenRanking();
    In("serviceSettingButton", [this](Ui ui) {
        ForgetCalls();
        // Each case gives one field a bad value and names the button that must refuse it.
        // 4294967297 is 2^32 + 1 and would turn into the valid group 1 if it were cut to 32 bits.
        const std::array<const char*, 4> cases[] = {
            {"serviceNameEdit", "", "updateServiceButton", "Input Service Name !!"},
            {"serviceNameEdit", "a", "updateServiceButton", "Invalid Service Name !!"},
            {"symbolPathEdit", "none.bmp", "updateServiceButton", "Invalid image file path !!"},
            {"symbolPathEdit", "big.bmp", "updateServiceButton", "Image file size is too big !!"},
            {"symbolPathEdit", "fifo.bmp", "updateServiceButton", "Invalid image file path !!"},
            {"symbolPathEdit", "folder.bmp", "updateServiceButton", "Invalid image file path !!"},
            {"groupIdEdit", "", "updateGroupButton", "Input Server Group ID !!"},
            {"groupIdEdit", "0", "updateGroupButton", "Invalid Server Group ID !!"},
            {"groupIdEdit", "4294967297", "updateGroupButton", "Invalid Server Group ID !!"},
            {"groupNameEdit", "two words", "updateGroupButton", "Invalid Server Group Name !!"},
        };
        for (const auto& [field, text, button, refusal] : cases)
        {
            const std::string before = ui.Text(field);
            ui.Type(field, text);
            ui.Click(button);
            EXPECT_THAT(Told(), ElementsAre(refusal));
            // Puts the good value back, so that the next refusal can come only from its own field.
            ui.Type(field, before);
        }
        for (const char* file : {"big.bmp", "none.bmp", "fifo.bmp", ""})
        {
            ChooseNextFile(file);
            ui.Click("browseButton");
        }
        EXPECT_THAT(Told(), ElementsAre("File size is too big !!(less then 2KBytes)", "Invalid file path !!",
                                        "Invalid file path !!"));
        EXPECT_EQ(ui.Text("symbolPathEdit"), "");
        EXPECT_THAT(Calls(), IsEmpty());
    });
}

// Goes through what a step needs: an answered question, a ranking server, a registration and the
// connection to PreServer.
TEST_F(WorldRankingTest, StepsNeedTheirConnectionsAndARegistration)
{
    m_settings.deployment.worldRanking.password = "wrong";
    LogIn();
    // Escape at the question about the server leaves the ranking window unopened.
    OnNextDialog([](Ui question) { question.PressKey(Qt::Key_Escape); });
    EXPECT_FALSE(Open("worldRankingButton").IsOpen());

    OpenRanking("testServerButton");
    EXPECT_THAT(Told(), ElementsAre(Format(
                            "Can not connect WRanking DBServer<vorn2_db_WorldRanking(127.0.0.1:%d)> for TestServer !!",
                            m_settings.worldRankingTestPort)));
    // Without the ranking server only arranging is left, as it works on the local database alone.
    In("updateRankingButton",
       [](Ui steps) { EXPECT_THAT(steps.EnabledButtons(), ElementsAre("2. Arrange local ranking", "End")); });
    EXPECT_THAT(Steps({"arrangeButton"}),
                ElementsAre("Can't arrange LocalRanking !!, You have to register this Service to WorldRankingServer."));

    // Nothing is registered here either, so this answer also shows that the connection is checked
    // before the registration.
    StartClient().Click("disconnectButton");
    EXPECT_THAT(Steps({"arrangeButton"}), ElementsAre("Disconnected from PreServer !!"));
}

} // namespace

TEST_F(WorldRankingTest, ARankerWhoseStoredNameIsTooLongForItsFieldIsNamed)
{
    Register();
    OpenRanking();
    // The upload needs a local ranker whose name can be made too long.
    Steps({"arrangeButton"});
    GiveWiderText("vorn_wrk_get_LevelRanking", "CharacterName", 1, std::string(21, 'r'));
    GiveWiderText("vorn_wrkR_get_LevelRanking_from_WRankingServer", "CharacterName", 1, std::string(21, 'r'));
    // The name is the sixth column, after the service, its tinyint, the group's number and name,
    // and the character's number.
    const auto misfit = [](const char* procedure) {
        return Format("\nCharacterName does not fit: 21 bytes, field 20 bytes (dbo.%s, row 1, column 6)", procedure);
    };
    EXPECT_THAT(
        Steps({"uploadButton", "downloadButton"}),
        ElementsAre("DBQ_UploadLocalRanking fail !!" + misfit("vorn_wrk_get_LevelRanking"),
                    "DBQ_DownloadWorldRanking fail !!" + misfit("vorn_wrkR_get_LevelRanking_from_WRankingServer")));
}
