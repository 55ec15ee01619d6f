/*
 * Works the account editor through its window and checks what a press of OK leaves behind: the
 * arguments of the saving procedure, the stored row, the window's own text and the message to the
 * PreServer. The tests change carl's row by SQL before they open the account, so that the editor
 * starts from those values.
 */
#include "tests/accounts/EditorTest.h"

using AccountEditorTest = EditorTest;

TEST_F(AccountEditorTest, KeepsThePasswordsUnlessOneIsTyped)
{
    // The age counts the year of birth as one: 2010 - 1990 + 1 = 21.
    m_settings.now = [] { return GameDateTime(2010, 4, 28); };
    Sql("UPDATE td_Account SET Password = 'first', SecondaryPassword = 'second' WHERE AccountName = 'carl'");
    OpenCinder();
    Edit("editAccountButton", [](Ui ui) {
        EXPECT_EQ(ui.Text("passwordEdit"), "");
        EXPECT_EQ(ui.Text("birthdayEdit"), "Year 1990, 21 Year old");
        ui.Click("okButton");
    });
    Edit("editAccountButton", [](Ui ui) {
        // With the field still empty this press is refused. The second one turns abc into its MD5
        // in capital digits, while the secondary password, typed later, goes out as it is.
        ui.Click("md5Button");
        ui.Type("passwordEdit", "abc");
        ui.Click("md5Button");
        // One byte over the 32 allowed. The refused OK leaves the editor open, so the script can
        // type another and press again.
        ui.Type("secondaryPasswordEdit", std::string(33, 'x'));
        ui.Click("okButton");
        ui.Type("secondaryPasswordEdit", "plain");
        ui.Click("okButton");
    });
    EXPECT_THAT(Told(), ElementsAre("Input Password !!", "Invalid Password length !!(Max Length: 32Bytes)"));
    EXPECT_THAT(
        Calls("vorn_PROCEDURE_080827_0002"),
        ElementsAre("vorn_PROCEDURE_080827_0002('carl', smallint 0, 'first', 'second')",
                    "vorn_PROCEDURE_080827_0002('carl', smallint 0, '900150983CD24FB0D6963F7D28E17F72', 'plain')"));
}

TEST_F(AccountEditorTest, StoredPasswordsThatFillTheirFieldsAreKeptWhole)
{
    // 33 bytes, and 33 whose last character takes the last two.
    const std::string first(33, 'P'), second = std::string(31, 'S').append("별");
    // Both are a byte longer than what may be typed, so the length check must pass over passwords
    // that were not touched.
    Sql("UPDATE td_Account SET Password = '" + first + "', SecondaryPassword = '" + second +
        "' WHERE AccountName = 'carl'");
    const std::string stored = "SELECT Password, SecondaryPassword FROM td_Account WHERE AccountName = 'carl'";
    OpenCinder();
    Edit("editAccountButton", [](Ui ui) { ui.Click("okButton"); });
    EXPECT_EQ(Sql(stored), (TextRows{{first, second}}));
    Edit("editAccountButton", [](Ui ui) {
        ui.Type("secondaryPasswordEdit", "plain");
        ui.Click("okButton");
    });
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_EQ(Sql(stored), (TextRows{{first, "plain"}}));
}

TEST_F(AccountEditorTest, OnlyAStoredAuthorityIsShownAndReportedToThePreServer)
{
    Sql("UPDATE td_Account SET AccountType = 128 WHERE AccountName = 'carl'");
    OpenUserManagement();
    Search("carl");
    const auto choose = [this](const char* authority) {
        Edit("editAccountButton", [=](Ui ui) {
            ui.Choose("authorityList", authority);
            ui.Click("okButton");
        });
    };
    FailCall("vorn_PROCEDURE_080827_0002");
    choose("Guest");
    EXPECT_THAT(Told(), ElementsAre("Failed to modify account information."));
    EXPECT_EQ(m_ui.Text("accountTypeEdit"), "Administrator");
    // The same authority again is no change to report, and neither was the failed one: the message
    // awaited below goes from Administrator to Monitor.
    choose("Administrator");
    choose("Monitor");
    EXPECT_EQ(m_ui.Text("accountTypeEdit"), "Monitor");

    const sandbox::Bytes sent = WaitForMessage(T_PA_ADMIN_LOG_ACCOUNT_ACCOUNTTYPE_CHANGE);
    EXPECT_EQ(sandbox::Reader(sent, 2).Text(20), "carl");
    // After the first 2 bytes and the 20 of the name come the account number 13, the old type 128
    // as 80 00 and the new type, low byte first.
    EXPECT_EQ(sandbox::Bytes(sent.begin() + 22, sent.end()), Hex("0D 00 00 00 80 00 00 02"));
}

TEST_F(AccountEditorTest, AnAuthorityLeftAsLoadedKeepsEveryBitOfTheType)
{
    // Administrator and Gamemaster, and a bit that no entry names.
    Sql("UPDATE td_Account SET AccountType = 385 WHERE AccountName = 'carl'");
    OpenUserManagement();
    Search("carl");
    const std::string shown = m_ui.Text("accountTypeEdit");
    Edit("editAccountButton", [](Ui ui) {
        EXPECT_EQ(ui.Text("authorityList"), "Administrator");
        // Going away and back must count as untouched: the call below still carries 385, which is
        // 256 + 128 + 1.
        ui.Choose("authorityList", "Guest");
        ui.Choose("authorityList", "Administrator");
        ui.Click("okButton");
    });
    EXPECT_EQ(m_ui.Text("accountTypeEdit"), shown);
    Edit("editAccountButton", [](Ui ui) {
        ui.Choose("authorityList", "Gamemaster");
        ui.Click("okButton");
    });
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0002"),
                ElementsAre(HasSubstr("smallint 385,"), HasSubstr("smallint 256,")));
    EXPECT_EQ(Sql("SELECT AccountType FROM td_Account WHERE AccountName = 'carl'"), TextRows{{"256"}});

    // The first OK sent nothing: the first message is the second's.
    const sandbox::Bytes sent = WaitForMessage(T_PA_ADMIN_LOG_ACCOUNT_ACCOUNTTYPE_CHANGE);
    // The old type reads 80 01, which is 384: the two named bits without the 1 that no entry
    // names.
    EXPECT_EQ(sandbox::Bytes(sent.begin() + 22, sent.end()), Hex("0D 00 00 00 80 01 00 01"));
    EXPECT_THAT(Received(T_PA_ADMIN_LOG_ACCOUNT_ACCOUNTTYPE_CHANGE), SizeIs(1));
}
