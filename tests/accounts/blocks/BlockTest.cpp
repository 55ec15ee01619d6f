/*
 * Works the block editor, the unblock button and the list of blocked accounts, and checks the
 * messages to the PreServer and the rows in td_BlockedAccounts. A block goes out as a message, so
 * the tests wait for that message or for the row to change before they compare. The reasons are
 * the delicate part: a stored one has to travel whole or stay where it is.
 */
#include "tests/accounts/EditorTest.h"

using BlockTest = EditorTest;

TEST_F(BlockTest, BlocksAnAccountOnceThePeriodAndTheReasonsWillDo)
{
    m_settings.now = [] { return GameDateTime(2036, 4, 28, 15, 30, 0); };
    OpenUserManagement();
    Search("bob");
    Edit("blockButton", [](Ui ui) {
        // Each OK up to the last meets the next refusal. The end is first no later than the start,
        // then, with an earlier start, still no later than the clock set above. A reason of white
        // space counts as none.
        ui.SetTime("end", {2036, 4, 28, 15, 30, 0});
        ui.Click("okButton");
        ui.SetTime("start", {2036, 1, 2, 3, 4, 5});
        ui.Click("okButton");
        ui.SetTime("end", {2090, 6, 7, 8, 9, 10});
        ui.Type("userReasonEdit", " \n");
        ui.Click("okButton");
        ui.Type("userReasonEdit", "욕설 100%s  ");
        ui.Click("okButton");
        // Cut to 199 bytes, as the list below shows. The trailing spaces of the user's reason are
        // gone there too, and its %s is kept.
        ui.Type("adminReasonEdit", std::string(300, 'x'));
        ui.Choose("typeList", "Related Chatting");
        ui.Click("okButton");
    });
    EXPECT_THAT(Told(), ElementsAre("Is period that is not valid !!", "Is time that end time is not valid !!",
                                    "Input reason for user !!", "Input reason for only Admin !!"));
    EXPECT_EQ(WaitForMessage(T_PA_ADMIN_BLOCK_ACCOUNT).size(), 466U);
    EXPECT_TRUE(WaitFor([this] { return m_ui.Text("stateEdit") == "OFFLINE Account seized"; }));

    Edit("blockedListButton", [](Ui ui) {
        EXPECT_THAT(ui.Rows("blockGrid"),
                    Contains(Texts{"bob", "Related Chatting", "2036-01-02 03:04:05", "2090-06-07 08:09:10", "admin",
                                   "욕설 100%s", std::string(199, 'x')}));
    });
}

TEST_F(BlockTest, AnUntouchedBlockIsSentBackAsItWasInTheOperatorsName)
{
    Sql("UPDATE td_BlockedAccounts SET AdminAccountName = 'gm'");
    Texts block = Sql("SELECT * FROM td_BlockedAccounts")[0];
    OpenCinder();
    Edit("editBlockButton", [](Ui ui) { ui.Click("okButton"); });
    // Column 4 is AdminAccountName. It alone changes, from gm to the operator who pressed OK.
    block[4] = "admin";
    EXPECT_TRUE(WaitFor([&] { return Sql("SELECT * FROM td_BlockedAccounts")[0] == block; }));
}

TEST_F(BlockTest, ABlockThatTheSocketRefusesIsReported)
{
    OpenCinder();
    m_sandbox.CloseConnections("pre", 1);
    // Until the window has seen the connection close, the socket still takes the message.
    Texts told;
    EXPECT_TRUE(WaitFor([&] {
        Edit("editBlockButton", [](Ui ui) { ui.Click("okButton"); });
        return !(told = Told()).empty();
    }));
    EXPECT_THAT(told, ElementsAre("disconnected from PreServer !!"));
}

TEST_F(BlockTest, StoredReasonsLeftAloneGoBackByteForByteOrNotAtAll)
{
    // The blocks and the number of log entries in one result, so that a single comparison catches
    // a change to either. The zeros fill the count up to the seven columns that UNION ALL needs to
    // match.
    const auto stored = [this] {
        return Sql("SELECT * FROM td_BlockedAccounts UNION ALL SELECT count(*), 0, 0, 0, 0, 0, 0 FROM "
                   "vorn_log_blockedAccount");
    };
    bool shown = false;
    const auto searchCarl = [&](const std::string& userReason, const std::string& adminReason) {
        Sql(Format("UPDATE td_BlockedAccounts SET BlockedReason = '%s', BlockedReasonForOnlyAdmin = '%s'", userReason,
                   adminReason));
        if (std::exchange(shown, true))
            Answer({false}); // Leaving carl's account asks whether to unblock it.
        Search("carl");
        (void)Told();
        ForgetCalls();
    };
    // 200 bytes both: the Korean character takes two in the game's code page, so 198 + 2.
    const std::string full(200, 'u'), edge = std::string(198, 'a') + "별";
    struct Case
    {
        std::string userReason, adminReason;
        std::function<void(Ui)> edit;
        std::string told;
    };
    // The third case types a short admin reason and is still refused, because the user's reason
    // beside it stays too long.
    const std::vector<Case> cases = {
        // 200 bytes cannot travel with their zero, and cut they would be stored as another reason.
        {full, "Seen in the trade log", {}, "Block Reason for User is too long to send !!(200Bytes, Max: 199Bytes)"},
        {"Duplicated items", edge, [](Ui ui) { ui.Choose("typeList", "Related Money"); },
         "Block Reason for only Admin is too long to send !!(200Bytes, Max: 199Bytes)"},
        {full, full, [](Ui ui) { ui.Type("adminReasonEdit", "Typed"); },
         "Block Reason for User is too long to send !!(200Bytes, Max: 199Bytes)"},
    };
    OpenUserManagement();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.told);
        searchCarl(test.userReason, test.adminReason);
        const TextRows before = stored();
        Edit("editBlockButton", [&](Ui ui) {
            if (test.edit)
                test.edit(ui);
            ui.Click("okButton");
            // The refused OK has left the editor open.
            ui.Click("cancelButton");
        });
        // Unblocking is refused for the same cause as the edit, although its question was answered
        // with Yes.
        Answer({true});
        m_ui.Click("unblockButton");
        EXPECT_THAT(Told(), ElementsAre(test.told, "Do you want to unblock this account?", test.told));
        EXPECT_THAT(Received(T_PA_ADMIN_BLOCK_ACCOUNT), IsEmpty());
        EXPECT_THAT(Received(T_PA_ADMIN_UNBLOCK_ACCOUNT), IsEmpty());
        EXPECT_EQ(stored(), before);
    }

    // White space at the end of a stored reason is the reason's own, where a typed one loses it.
    const std::string spaced = std::string(197, 's') + "  ", full199 = std::string(197, 'a') + "별";
    // Both are 199 bytes, the most that leaves room for the zero: 197 and two spaces, and 197 and
    // the two bytes of the Korean character.
    searchCarl(spaced, full199);
    Edit("editBlockButton", [](Ui ui) { ui.Click("okButton"); });
    EXPECT_EQ(WaitForMessage(T_PA_ADMIN_BLOCK_ACCOUNT).size(), 466U);
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_EQ(Sql("SELECT BlockedReason, BlockedReasonForOnlyAdmin FROM td_BlockedAccounts"),
              (TextRows{{spaced, full199}}));
}

TEST_F(BlockTest, TheListThatFailsOnAStoredNameTooLongForItsFieldNamesIt)
{
    OpenUserManagement();
    // One byte over the field of 20. The load must fail and name the column rather than show a
    // shortened account name.
    GiveWiderText("vorn_PROCEDURE_080827_0003", "AccountName", 1, std::string(21, 'a'));
    Edit("blockedListButton", [](Ui ui) { ui.Click("okButton"); });
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CBlockAccountListDlg::OnBtnReloadAccountBlockedList_)\n"
                                    "AccountName does not fit: 21 bytes, field 20 bytes "
                                    "(dbo.vorn_PROCEDURE_080827_0003, row 1, column 1)"));
}
