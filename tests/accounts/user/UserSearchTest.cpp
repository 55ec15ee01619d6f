/*
 * Drives the user-management window as an operator would and checks its fields, its messages, the
 * procedures it calls and the packets it sends. A test usually opens the window, searches for an
 * account and then loads one of its characters with a button. Database changes are placed between
 * these steps to show which of them reads afresh. Search waits for the account's state to appear,
 * so tests whose search is refused type and click for themselves.
 */
#include "tests/accounts/user/UserWindowTest.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

TEST_F(UserWindowTest, FindsAnAccountByEachKindOfKey)
{
    OpenUserManagement();
    // The key fills one of the four arguments, and the others stay empty or 0. The blanks around
    // ALICE are trimmed but its capitals are kept; the second call then uses the name as stored,
    // 'alice'.
    const std::array<std::array<const char*, 3>, 4> cases{{
        {"Account Name", "  ALICE ", "vorn_PROCEDURE_080827_0037('ALICE', int 0, '', int 0)"},
        {"Character Name", "Brisk", "vorn_PROCEDURE_080827_0037('', int 0, 'Brisk', int 0)"},
        {"Account UID", "11", "vorn_PROCEDURE_080827_0037('', int 11, '', int 0)"},
        {"Character UID", "101", "vorn_PROCEDURE_080827_0037('', int 0, '', int 101)"},
    }};
    for (const auto& [kind, text, call] : cases)
    {
        // Drops the calls of opening the window and of the previous case, since the two calls
        // below must be the whole list.
        ForgetCalls();
        Search(text, kind);
        EXPECT_THAT(Calls(), ElementsAre(call, "vorn_PROCEDURE_080827_0041('alice')"));
        EXPECT_EQ(m_ui.Text("accountEdit"), "alice");
        EXPECT_EQ(m_ui.Text("accountTypeEdit"), "normal");
        EXPECT_EQ(m_ui.Text("stateEdit"), "OFFLINE");
        EXPECT_EQ(m_ui.Text("character2Edit"), "Brisk");
        EXPECT_FALSE(m_ui.IsEnabled("character3Button"));
    }
    // The text of the last case is there again in a newly opened window.
    EXPECT_EQ(Open("userManagementButton").Text("searchEdit"), "101");
}

TEST_F(UserWindowTest, RefusesOrReportsASearchThatCannotSucceed)
{
    OpenUserManagement();
    // The third column names the procedure that is made to fail, or is empty where the input alone
    // leads to the message. 4294967307 is 4294967296 + 11, which 32 bits would reduce to 11.
    const std::array<std::array<const char*, 4>, 6> cases{{
        {"Account Name", "  ", "", "Enter the account"},
        {"Account UID", "-11", "", "Only numbers available!"},
        {"Account UID", "4294967307", "", "The number is too large !!"}, // Wrapped, it would be alice's.
        {"Character Name", "Nobody", "", "Account or character does not exist."},
        {"Account Name", "alice", "vorn_PROCEDURE_080827_0037", "Error"},
        {"Account Name", "alice", "vorn_PROCEDURE_080827_0041", "Get AccountType error !!"},
    }};
    for (const auto& [kind, text, failing, told] : cases)
    {
        // The rows arrive before the error does, so the empty account field below shows that a
        // partly read answer is not displayed.
        if (*failing)
            FailCall(failing, Fault::FailAfterRows);
        // Search() would wait for a state text, which these cases do not bring.
        m_ui.Choose("searchKind", kind);
        m_ui.Type("searchEdit", text);
        m_ui.Click("searchButton");
        EXPECT_THAT(Told(), ElementsAre(told));
        EXPECT_EQ(m_ui.Text("accountEdit"), "");
    }
}

TEST_F(UserWindowTest, ASearchWhoseNameCannotBeSavedInTheProfileSaysSo)
{
    OpenUserManagement();
    const QString profile = QSettings().fileName();
    QFile::remove(profile);
    // A directory now stands where the settings file belongs, so the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(profile));
    Search("alice");
    EXPECT_THAT(Told(), ElementsAre("Can not save the profile settings !!"));
    // The unsaved profile costs a message but not the search itself.
    EXPECT_EQ(m_ui.Text("accountEdit"), "alice");
    // Makes room for the settings file again, which later tests write under the same name.
    QDir().rmdir(profile);
}

TEST_F(UserWindowTest, ShowsALoadedCharacter)
{
    // The fractions tell cutting from rounding: 1.9, 2.9 and -3.9 must show as 1, 2 and -3, where
    // rounding would give 2, 3 and -4. The .997 of the creation time is dropped likewise.
    Sql("UPDATE td_Character SET PositionX = 1.9, PositionY = 2.9, PositionZ = -3.9, Race = 130, Status = 17, "
        "CreatedTime = '2010-04-28 15:30:00.997', AccountName = 'Alice' WHERE CharacterName = 'Aria'");
    OpenUserManagement();
    Search("alice");
    m_ui.Click("character1Button");
    // The connecting time splits as 86400 + 3600 + 60 + 1 = 90061 seconds. The account shows as
    // alice, although the character's row now spells it Alice.
    EXPECT_THAT(m_ui.Rows("userInfoGrid"),
                IsSupersetOf(TextRows{
                    {"AccountName", "alice(11)"},
                    {"CharacterName", "Aria(101)"},
                    {"NickName", "Skylark"},
                    {"Position", "(1, -3) H:2"},
                    {"Authority", "Administrator"},
                    {"Kind of Unit", "I-GEAR"},
                    {"Influence Leader CharacterName", "Leader"},
                    {"HP", "900.00/900"},
                    {"Guild Name", "푸른하늘(1)"},
                    {"Status", "(null)(17)"},
                    {"Total Connecting Time", "1dyas 1hour(s) 1minute(s) 1second(s)(90061second)"},
                    {"Created Time", "2010-04-28 15:30:00"},
                }));
    EXPECT_THAT(CharacterValue("Experience"), StartsWith("50.00 %, "));
    // The search sent the first request and the character button the second, which carries the
    // character's name from byte 22.
    EXPECT_EQ(sandbox::Reader(WaitForMessage(T_PA_ADMIN_GET_ACCOUNT_INFO, 2), 22).Text(20), "Aria");

    // Brisk has neither guild nor leader, so anything left over from Aria's table would show here.
    m_ui.Click("character2Button");
    EXPECT_EQ(CharacterValue("Guild Name"), "(0)");
    EXPECT_EQ(CharacterValue("Influence Leader CharacterName"), "");

    FailCall("vorn_admin_GetCharacterByCharacterName");
    // A load that fails empties the table instead of leaving the previous character in it.
    m_ui.Click("character1Button");
    EXPECT_THAT(Told(), ElementsAre("Error in character information search."));
    EXPECT_THAT(m_ui.Rows("userInfoGrid"), IsEmpty());
}

TEST_F(UserWindowTest, ButtonsFollowTheAuthorityAndTheAccountsState)
{
    OpenUserManagement("monitor");
    // These lists are exact, so a button enabled by mistake fails the test as much as one that
    // stays disabled.
    EXPECT_THAT(m_ui.EnabledButtons(), UnorderedElementsAre("Search", "Reset", "End"));

    OpenUserManagement("gm");
    Search("carl");
    EXPECT_THAT(m_ui.EnabledButtons(),
                UnorderedElementsAre("Search", "Reset", "End", "OK", "Account Blocked List", "InfluenceWar List",
                                     "Initialize Influence", "Set Influence Rate",
                                     "Infinity information initialization"));

    OpenUserManagement();
    // Bob is online, so he can be blocked but his account not edited. Carl, offline and blocked,
    // is the reverse.
    Search("bob");
    EXPECT_EQ(m_ui.Text("stateEdit"), "Bolt - Aurora server,3002(1)");
    EXPECT_TRUE(m_ui.IsEnabled("blockButton"));
    EXPECT_FALSE(m_ui.IsEnabled("editAccountButton"));

    Search("carl");
    EXPECT_EQ(m_ui.Text("stateEdit"), "OFFLINE Account seized");
    EXPECT_FALSE(m_ui.IsEnabled("blockButton"));
    EXPECT_TRUE(m_ui.IsEnabled("editAccountButton"));
    EXPECT_FALSE(m_ui.IsEnabled("editCharacterButton"));
    m_ui.Click("character1Button");
    // Loading the character sends another question to the PreServer, and the button may not be
    // enabled until its answer is in, hence the wait.
    EXPECT_TRUE(WaitFor([this] { return m_ui.IsEnabled("editCharacterButton"); }));
}

TEST_F(UserWindowTest, ABlockedAccountWithoutRowsIsShownButNotEditable)
{
    // Carl stays blocked but has no characters left, so the search finds no rows while the
    // PreServer still knows the account.
    Sql("DELETE FROM td_Character WHERE AccountName = 'carl'");
    OpenUserManagement();
    Search("carl");
    EXPECT_THAT(Told(), ElementsAre("Account does not exist.(account may possibly be blocked)"));
    EXPECT_TRUE(m_ui.IsEnabled("unblockButton"));
    EXPECT_FALSE(m_ui.IsEnabled("editAccountButton"));
}

TEST_F(UserWindowTest, OneAccountsBlockNeverCountsForAnother)
{
    OpenUserManagement();
    m_ui.Type("searchEdit", "carl");
    m_ui.Click("searchButton");
    // Makes sure that the question about carl has gone out before the search for alice replaces
    // it.
    WaitForMessage(T_PA_ADMIN_GET_ACCOUNT_INFO);
    Search("alice");
    Told(); // Whether carl's block came in time for the question is up to the network.

    // A late answer for carl, and then a message whose effect shows that it was read.
    m_sandbox.SendPayload("pre", sandbox::Writer().Append(Hex("04 B0 00 01")).At(470).Text("carl", 20).At(598).bytes,
                          1);
    m_ui.Click("character1Button");
    // The name is in capitals, yet the window must take it for the alice it shows and ask again.
    m_sandbox.SendPayload("pre", sandbox::Writer().Append(Hex("0A B0")).Text("ALICE", 20).bytes, 1);
    // Carl's and alice's searches and the character button make three requests; the fourth answers
    // the message about ALICE. That message was sent after carl's late answer, so the answer has
    // been read by now.
    WaitForMessage(T_PA_ADMIN_GET_ACCOUNT_INFO, 4);
    EXPECT_EQ(m_ui.Text("stateEdit"), "OFFLINE");
    // This button was enabled for a blocked offline account, so carl's block would show here as
    // well as in the state.
    EXPECT_FALSE(m_ui.IsEnabled("editAccountButton"));
}

TEST_F(UserWindowTest, OffersToUnblockBeforeLeavingABlockedAccount)
{
    OpenUserManagement();
    Search("carl");
    m_ui.Click("resetButton");
    EXPECT_THAT(Told(), ElementsAre("Do you want to unblock this account?"));
    EXPECT_EQ(m_ui.Text("searchEdit"), "");

    Search("carl");
    // The answer is laid ready before the click, because the question comes up while the click is
    // handled.
    Answer({true});
    m_ui.Click("cancelButton");
    EXPECT_THAT(Told(), SizeIs(1));
    EXPECT_FALSE(m_ui.IsOpen());

    const sandbox::Bytes sent = WaitForMessage(T_PA_ADMIN_UNBLOCK_ACCOUNT);
    // The last field read below starts at 266 and is 200 bytes long, so it ends exactly at 466. A
    // shorter message must stop the test before the readers go into it.
    ASSERT_THAT(sent, SizeIs(466));
    EXPECT_EQ(sandbox::Reader(sent, 2).Text(20), "carl");
    EXPECT_EQ(sandbox::Reader(sent, 22).Get<std::int32_t>(), 3);
    EXPECT_EQ(sandbox::Reader(sent, 46).Text(20), "admin");
    EXPECT_EQ(sandbox::Reader(sent, 266).Text(200), "Seen in the trade log");
    EXPECT_EQ(SqlValue("SELECT count(*) FROM td_BlockedAccounts"), "0");
}

TEST_F(UserWindowTest, IsNeverShownWithoutItsDatabase)
{
    DatabaseAddress& database = m_settings.deployment.serverGroups[0].database;
    database.password = "wrong";
    EXPECT_FALSE(Open("userManagementButton").Window());
    EXPECT_THAT(Told(), ElementsAre(Format("Database vorn2_db_1(127.0.0.1:%d)cannot be connected.", database.port)));
}

TEST_F(UserWindowTest, ClosesWhenItsOwnLoginIsRefused)
{
    LogIn();
    // The tool itself has logged in by now, so the changed password meets only the connection that
    // the window makes for itself.
    Sql("UPDATE td_Account SET Password = md5('changed') WHERE AccountName = 'admin'");
    const Ui window = Open("userManagementButton");
    EXPECT_THAT(WaitUntilTold(), ElementsAre("Fail PreServer2 certification!!"));
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(UserWindowTest, ShowsTheFirstThreeCharactersAndRefreshesTheLoadedOne)
{
    // With Aria and Brisk these make four characters for three places: Cirrus takes the third, and
    // Drift is not shown.
    Sql("INSERT INTO td_Character (UniqueNumber, CharacterName, AccountName, AccountUniqueNumber, Level) "
        "VALUES (105, 'Cirrus', 'alice', 11, 8), (106, 'Drift', 'alice', 11, 8)");
    OpenUserManagement();
    Search("alice");
    EXPECT_EQ(m_ui.Text("character3Edit"), "Cirrus");
    EXPECT_FALSE(m_ui.IsEnabled("refreshButton"));

    m_ui.Click("character3Button");
    // Changed after the character was loaded, so the 9 can come only from the refresh.
    Sql("UPDATE td_Character SET Level = 9 WHERE CharacterName = 'Cirrus'");
    m_ui.Click("refreshButton");
    EXPECT_EQ(CharacterValue("Level"), "9");
    EXPECT_FALSE(m_ui.IsEnabled("character1Edit"));
    EXPECT_TRUE(m_ui.IsEnabled("character1Button"));
}

TEST_F(UserWindowTest, ReportsWhatCouldNotBeReadAndShowsTheRest)
{
    FailCall("vorn_PROCEDURE_080827_0059", Fault::FailAfterRows);
    OpenUserManagement();
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CDVUserAdminDlg::OnInitDialog)"));
    Search("alice");

    // The leader's name still appears, and so does a time of 19 characters, the length of
    // 2010-04-28 15:30:00. The call to 0044 is left out after this failure.
    FailCall("vorn_PROCEDURE_080827_0043");
    m_ui.Click("character1Button");
    EXPECT_THAT(Told(), ElementsAre("DB ExecuteQuery Error !!(CDVUserAdminDlg::GetInfluenceLeaderCharacterInfo_)"));
    EXPECT_EQ(CharacterValue("Influence Leader CharacterName"), "Leader");
    EXPECT_EQ(CharacterValue("Last Connected Time").size(), 19);
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0044"), IsEmpty());

    // The search has already listed Brisk, so his button still works and the load is what finds no
    // row.
    Sql("DELETE FROM td_Character WHERE CharacterName = 'Brisk'");
    m_ui.Click("character2Button");
    EXPECT_THAT(Told(), ElementsAre("Corresponding character does not exist"));
    EXPECT_THAT(m_ui.Rows("userInfoGrid"), IsEmpty());
}

TEST_F(UserWindowTest, TheCharacterTableStartsAtItsTopForAnotherRecordAndStaysInPlaceOnARefresh)
{
    OpenUserManagement();
    Search("alice");
    m_ui.Click("character1Button");
    // The smallest window makes the table need scrolling. The events must be processed before the
    // range is read, or it would still be that of the larger window.
    m_ui.Window()->resize(m_ui.Window()->minimumSizeHint());
    QCoreApplication::processEvents();
    QScrollBar& down = *m_ui.Grid("userInfoGrid").verticalScrollBar();
    ASSERT_GT(down.maximum(), 0);
    const auto scrollToTheEnd = [&] {
        down.setValue(down.maximum());
        return down.value();
    };

    const int place = scrollToTheEnd();
    m_ui.Click("refreshButton");
    QCoreApplication::processEvents();
    EXPECT_EQ(down.value(), place);

    // The first click changes the character and the second loads the same one again. Both go to
    // the top, unlike the refresh above.
    for (const char* next : {"character2Button", "character2Button"})
    {
        scrollToTheEnd();
        m_ui.Click(next);
        QCoreApplication::processEvents();
        EXPECT_EQ(down.value(), 0) << next;
    }

    scrollToTheEnd();
    Search("bob");
    m_ui.Click("character1Button");
    QCoreApplication::processEvents();
    EXPECT_EQ(down.value(), 0);
}

TEST_F(UserWindowTest, OpensWithTheLastSearchSelectedSoThatTypingReplacesIt)
{
    OpenUserManagement();
    Search("alice");
    m_ui.Click("character1Button");
    m_ui.Click("cancelButton");

    const Ui reopened = Open("userManagementButton");
    auto& search = reopened.Find<QLineEdit>("searchEdit");
    // Key clicks are sent to the field directly and would arrive without the focus too, so the
    // focus is checked on its own.
    ASSERT_EQ(reopened.Window()->focusWidget(), &search);
    EXPECT_EQ(search.selectedText(), "alice");
    // The first key replaces the selected text; without the selection, alice would still be part
    // of the result.
    QTest::keyClicks(&search, "bob");
    EXPECT_EQ(search.text(), "bob");
}

TEST_F(UserWindowTest, ASearchThatFailsOnAStoredNameTooLongForItsFieldNamesIt)
{
    OpenUserManagement();
    // Row 2 gets a name of 21 bytes for a field of 20. Row 1 still fits, yet nothing of the
    // account may be shown.
    GiveWiderText("vorn_PROCEDURE_080827_0037", "CharacterName", 2, std::string(21, 'n'));
    m_ui.Type("searchEdit", "alice");
    m_ui.Click("searchButton");
    EXPECT_THAT(Told(), ElementsAre("Error\nCharacterName does not fit: 21 bytes, field 20 bytes "
                                    "(dbo.vorn_PROCEDURE_080827_0037, row 2, column 3)"));
    EXPECT_EQ(m_ui.Text("accountEdit"), "");
}
