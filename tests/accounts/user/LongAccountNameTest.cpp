/*
 * Checks that an account whose name fills its 20-byte column is never confused with the one named
 * by its first 19 bytes. Messages to the PreServer carry 19 bytes at most, so a cut name would
 * reach the other account. The fixture creates both accounts, keeps a copy of all rows of the
 * shorter one, and compares it after each test. The tests go from searching, through typed names
 * that are too long, to a window that has been made to believe the account is blocked.
 */
#include "tests/accounts/EditorTest.h"

using testing::UnorderedElementsAre;

namespace
{

constexpr const char* FULL = "abcdefghijklmnopqrst"; ///< Fills its column: 20 bytes, one more than a message carries.
constexpr const char* SHORTER = "abcdefghijklmnopqrs";
constexpr const char* TOO_LONG = "The account name abcdefghijklmnopqrst has 20 bytes, more than the 19";

/// Account 201 fills its name's column; account 202 is named by the first 19 of those bytes, and is a gamemaster.
/// Whatever acts on 201 through a cut name reaches 202.
class LongAccountNameTest : public EditorTest
{
protected:
    // The base sets up the database that the rows go into. The copy is taken last, when both
    // accounts exist.
    void SetUp() override
    {
        EditorTest::SetUp();
        Sql(R"(
            INSERT INTO td_Account (AccountUniqueNumber, AccountName, Password, AccountType)
            VALUES (201, 'abcdefghijklmnopqrst', md5('a'), 0), (202, 'abcdefghijklmnopqrs', md5('b'), 256);
            INSERT INTO td_Character (UniqueNumber, CharacterName, AccountName, AccountUniqueNumber)
            VALUES (2011, 'Twenty', 'abcdefghijklmnopqrst', 201), (2021, 'Nineteen', 'abcdefghijklmnopqrs', 202);)");
        m_shorter = ShorterAccount();
    }

    // Runs its checks before the base's TearDown, while the database and the received messages can
    // still be read. It applies to every test of the fixture, so a test need not look for the cut
    // name in messages itself.
    void TearDown() override
    {
        EXPECT_EQ(ShorterAccount(), m_shorter);
        for (const std::uint16_t type :
             {T_PA_ADMIN_GET_ACCOUNT_INFO, T_PA_ADMIN_BLOCK_ACCOUNT, T_PA_ADMIN_UNBLOCK_ACCOUNT,
              T_PA_ADMIN_LOG_ACCOUNT_ACCOUNTTYPE_CHANGE, T_PA_ADMIN_LOG_CHARACTER_RACEACCOUNTTYPE_CHANGE})
            for (const sandbox::Bytes& message : Received(type))
                EXPECT_NE(sandbox::Reader(message, 2).Text(20), SHORTER) << std::hex << type;
        EditorTest::TearDown();
    }

    /// All that is stored of account 202.
    TextRows ShorterAccount()
    {
        TextRows rows;
        // Each table listed here must have an AccountName column, or the query fails.
        for (const char* table : {"td_Account", "td_BlockedAccounts", "td_Character", "td_Session"})
            for (Texts& row : Sql(std::string("SELECT * FROM ") + table + " WHERE AccountName = '" + SHORTER + "'"))
                rows.push_back(std::move(row));
        return rows;
    }

    /// What the PreServer would say of 201 if it took the whole name: blocked.
    void ReplyBlockedWithTheWholeName()
    {
        // The block is stored as well, so that the database agrees with what the message says.
        Sql("INSERT INTO td_BlockedAccounts VALUES ('abcdefghijklmnopqrst', 3, ago(86400), ago(-30 * 86400), 'admin', "
            "'a', 'b')");
        // Appends all 20 bytes of the name with no zero behind them. The message is laid out as in
        // the account info of a shorter name and filled up to the same 598 bytes.
        m_sandbox.SendPayload("pre",
                              sandbox::Writer()
                                  .Append(Hex("04 B0 00 01"))
                                  .At(6)
                                  .Append(std::string_view(FULL))
                                  .Put<std::int32_t>(3)
                                  .At(470)
                                  .Append(std::string_view(FULL))
                                  .At(598)
                                  .bytes,
                              1);
        ASSERT_TRUE(WaitFor([this] { return m_ui.IsEnabled("editBlockButton"); }));
    }

    TextRows m_shorter;
};

TEST_F(LongAccountNameTest, IsShownWholeAndTheOperatorIsToldWhyNothingActsOnIt)
{
    OpenUserManagement();
    // Four ways to find the same account, 201, by its names and by its numbers.
    const std::array<std::array<const char*, 2>, 4> searches{{
        {"Character Name", "Twenty"},
        {"Account Name", FULL},
        {"Account UID", "201"},
        {"Character UID", "2011"},
    }};
    for (const auto& [kind, text] : searches)
    {
        SCOPED_TRACE(text);
        ForgetCalls();
        // Counted before the search and compared after it: no request for the account's state may
        // go out.
        const std::size_t asked = Received(T_PA_ADMIN_GET_ACCOUNT_INFO).size();
        Search(text, kind);
        EXPECT_THAT(Told(), ElementsAre(HasSubstr(TOO_LONG)));
        EXPECT_EQ(m_ui.Text("accountEdit"), FULL);
        EXPECT_EQ(m_ui.Text("accountTypeEdit"), "normal"); // 202 is a gamemaster.
        EXPECT_EQ(m_ui.Text("character1Edit"), "Twenty");
        EXPECT_EQ(m_ui.Text("stateEdit"), "Not handled: the account name has 20 bytes");
        EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0041"),
                    ElementsAre("vorn_PROCEDURE_080827_0041('abcdefghijklmnopqrst')"));

        m_ui.Click("character1Button");
        EXPECT_EQ(CharacterValue("AccountName"), "abcdefghijklmnopqrst(201)");
        // The closing quote matters: the whole name begins with the shorter one, and only the
        // quote tells them apart.
        EXPECT_THAT(Calls(), Not(Contains(HasSubstr("'abcdefghijklmnopqrs'"))));
        EXPECT_THAT(Received(T_PA_ADMIN_GET_ACCOUNT_INFO), SizeIs(asked));
        // The commands that act on the account wait for its state, which is never asked for.
        EXPECT_THAT(m_ui.EnabledButtons(),
                    UnorderedElementsAre("Search", "OK", "Account Blocked List", "InfluenceWar List",
                                         "Initialize Influence", "Set Influence Rate",
                                         "Infinity information initialization", "Refresh", "Reset", "End"));
    }

    // The window never learned of a block, so this command refuses.
    m_ui.Click("initializeInfinityButton");
    // Answers the question of the second command, which does get as far as asking.
    Answer({false});
    m_ui.Click("initializeInfluenceButton");
    EXPECT_THAT(Told(), ElementsAre("If you want to update, you must User Block !!",
                                    "Do you want to initialize influence of all character ?"));
    // Nothing is offered on leaving: not the unblocking of 202.
    m_ui.Click("resetButton");
    Search("Twenty", "Character Name");
    // Drops the message about the long name, so that the check below sees only what leaving brings
    // up.
    Told();
    m_ui.Click("cancelButton");
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(LongAccountNameTest, ATypedNameLongerThanItsColumnIsRefusedBeforeAnyCall)
{
    OpenUserManagement();
    ForgetCalls();
    for (const char* kind : {"Account Name", "Character Name"})
    {
        m_ui.Choose("searchKind", kind);
        // 21 bytes, one more than either column holds. Cut to 20, it would find account 201.
        m_ui.Type("searchEdit", "abcdefghijklmnopqrstu");
        m_ui.Click("searchButton");
    }
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("The account name abcdefghijklmnopqrstu has 21 bytes, more than the 20"),
                                    HasSubstr("The character name abcdefghijklmnopqrstu has 21 bytes")));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LongAccountNameTest, EveryCommandRefusesEvenWhenThePreServerAnswersForTheWholeName)
{
    OpenUserManagement();
    Search("Twenty", "Character Name");
    m_ui.Click("character1Button");
    Told();
    // Until now the commands were held back by the missing state. This reply enables them, so each
    // has to refuse by itself.
    ReplyBlockedWithTheWholeName();
    EXPECT_EQ(m_ui.Text("stateEdit"), "OFFLINE Account seized");

    // No editor opens, or a dialog's title would be told.
    m_ui.Click("editBlockButton");
    m_ui.Click("editAccountButton");
    // The unblocking asks before it looks at the name, and refuses even after a yes.
    Answer({true});
    m_ui.Click("unblockButton");
    EXPECT_THAT(Told(), ElementsAre(HasSubstr(TOO_LONG), HasSubstr(TOO_LONG), "Do you want to unblock this account?",
                                    HasSubstr(TOO_LONG)));

    // The block list and the deleted characters, which only the database sees, take the whole name.
    Edit("blockedListButton", [](Ui ui) { EXPECT_THAT(ui.Rows("blockGrid"), Contains(Contains(FULL))); });
    ForgetCalls();
    // The answer is for the question that follows the dialog, not for the dialog itself.
    Answer({true});
    Edit("deletedCharacterButton", [](Ui ui) { ui.Click("okButton"); });
    EXPECT_THAT(Calls("vorn_admin_GetAllDeletedCharacter"),
                ElementsAre("vorn_admin_GetAllDeletedCharacter('abcdefghijklmnopqrst')"));
    // Back from it the window searches again, and first offers to lift the block.
    EXPECT_THAT(Told(), ElementsAre("Do you want to unblock this account?", HasSubstr(TOO_LONG), HasSubstr(TOO_LONG)));
}

} // namespace
