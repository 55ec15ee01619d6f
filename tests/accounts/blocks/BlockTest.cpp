#include "tests/accounts/EditorTest.h"

using BlockTest = EditorTest;

TEST_F(BlockTest, BlocksAnAccountOnceThePeriodAndTheReasonsWillDo)
{
    m_settings.now = [] { return GameDateTime(2036, 4, 28, 15, 30, 0); };
    OpenUserManagement();
    Search("bob");
    Edit("blockButton", [](Ui ui) {
        ui.SetTime("end", {2036, 4, 28, 15, 30, 0});
        ui.Click("okButton");
        ui.SetTime("start", {2036, 1, 2, 3, 4, 5});
        ui.Click("okButton");
        ui.SetTime("end", {2090, 6, 7, 8, 9, 10});
        ui.Type("userReasonEdit", " \n");
        ui.Click("okButton");
        ui.Type("userReasonEdit", "욕설 100%s  ");
        ui.Click("okButton");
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
