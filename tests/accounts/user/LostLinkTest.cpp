/*
 * Checks what the window does once its link to the PreServer has ended. The account's state is
 * then out of date, so commands must refuse with one message, whether the link ended before the
 * command or under an open editor. Each test breaks the link on the sandbox's side or at the
 * client's end, waits until the window shows it, and then compares messages, received packets and
 * the database's count of changes.
 */
#include "tests/accounts/EditorTest.h"

namespace
{

constexpr const char* DISCONNECTED = "disconnected from PreServer !!";

class LostLinkTest : public EditorTest
{
protected:
    // The window must react alike to all of these, so the command test runs through each of them.
    enum class Way
    {
        PeersClose,
        FatalError,
        // The link itself still works, but what arrives on it is no packet.
        Garbage,
    };

    /// Ends the window's own link to the PreServer. Returns once the window shows it.
    void EndLink(Way way = Way::PeersClose)
    {
        switch (way)
        {
        case Way::PeersClose: m_sandbox.CloseConnections("pre", 1); break;
        case Way::FatalError: BreakClientEnd("pre", 1); break;
        case Way::Garbage: m_sandbox.SendBytes("pre", Hex("FF FF 00 00"), 1); break;
        }
        // The window notices the end only as it handles events, so this waits. A failed ASSERT
        // leaves just this function; the calling test goes on.
        ASSERT_TRUE(WaitFor([this] { return m_ui.Text("stateEdit") == DISCONNECTED; }));
    }

    /// The state of carl's account as the PreServer tells it.
    static sandbox::Bytes AccountInfo(bool online, bool blocked)
    {
        // Writes each field at its fixed offset and leaves the gaps to At. The two flags follow
        // the type directly.
        return sandbox::Writer()
            .Append(Hex("04 B0"))
            .Put<std::uint8_t>(online)
            .Put<std::uint8_t>(blocked)
            .At(470)
            .Text("carl", 20)
            .At(550)
            .Text("Aurora", 40)
            .At(594)
            .Put<std::int32_t>(5)
            .bytes;
    }
};

} // namespace

TEST_F(LostLinkTest, WhatThePreServerSaidBeforeItsLinkBrokeIsTakenInAndThenNoLongerTrusted)
{
    using sandbox::Writer;
    // The first is not even framed as a packet; the second is framed properly, but holds less than
    // its message needs.
    const std::vector<std::pair<const char*, sandbox::Bytes>> endings{
        {"a packet that makes no sense", Hex("FF FF 00 00")},
        {"a message cut short", Packet(Hex("0A B0 63 61"))},
    };
    for (const auto& [ending, bytes] : endings)
    {
        SCOPED_TRACE(ending);
        // The previous round ended the link, so each one starts with a new window.
        OpenUserManagement();
        Search("carl");
        ASSERT_EQ(m_ui.Text("stateEdit"), "OFFLINE Account seized");

        // Two answers, the second once the block was lifted and the player came in, and then the fault, in one read.
        m_sandbox.SendBytes("pre",
                            Writer()
                                .Append(Packet(AccountInfo(false, true)))
                                .Append(Packet(AccountInfo(true, false)))
                                .Append(bytes)
                                .bytes,
                            1);
        ASSERT_TRUE(WaitFor([this] { return m_ui.Text("stateEdit") == DISCONNECTED; }));
        // These buttons prove that the second answer was handled before the fault: after the first
        // alone, blocking would be disabled and unblocking enabled.
        EXPECT_TRUE(m_ui.IsEnabled("blockButton"));
        EXPECT_FALSE(m_ui.IsEnabled("unblockButton"));
        EXPECT_FALSE(m_ui.IsEnabled("editAccountButton"));
        EXPECT_TRUE(m_ui.IsOpen());

        // What the window last heard may have changed since, so nothing is done on it.
        m_ui.Click("blockButton");
        EXPECT_THAT(Told(), ElementsAre(DISCONNECTED));
        // A new search does not bring the state back, as there is no link to ask over.
        Search("alice");
        EXPECT_EQ(m_ui.Text("stateEdit"), DISCONNECTED);
    }
    // Checked after both rounds: the button was enabled, but nothing was sent.
    EXPECT_THAT(Received(T_PA_ADMIN_BLOCK_ACCOUNT), IsEmpty());
}

TEST_F(LostLinkTest, NoCommandActsOnTheStateOnceTheLinkHasEnded)
{
    Sql(ADD_PARTNER);
    Sql(ADD_DELETED_CHARACTERS);
    Sql("INSERT INTO td_Collection VALUES (1, 13, 0, 7050001, 7051001, 1, 60, 0, NULL)");
    // Every command here depends on the account's state. The name is only for the failure message.
    const std::vector<std::pair<const char*, std::function<void()>>> commands{
        {"Edit Block Info", [this] { m_ui.Click("editBlockButton"); }},
        {"Account Unblock", [this] { m_ui.Click("unblockButton"); }},
        {"DeletedCharacter", [this] { m_ui.Click("deletedCharacterButton"); }},
        {"Edit Account", [this] { m_ui.Click("editAccountButton"); }},
        {"Edit Character", [this] { m_ui.Click("editCharacterButton"); }},
        {"Edit Premium", [this] { m_ui.Click("editPremiumButton"); }},
        {"Edit Armor Collection", [this] { m_ui.Click("editCollectionButton"); }},
        {"Infinity information initialization", [this] { m_ui.Click("initializeInfinityButton"); }},
        {"Add Item", [this] { ItemCommand("5000010402", "Add Item"); }},
        {"Modify Item", [this] { ItemCommand("5000010402", "Modify Item"); }},
        {"Delete Item", [this] { ItemCommand("5000010402", "Delete Item"); }},
        {"the partner", [this] { m_ui.DoubleClickCell("itemGrid", ItemRow("5000010410")); }},
        {"Reset, with its unblock question", [this] { m_ui.Click("resetButton"); }},
    };
    for (const auto& [way, wayName] : {std::pair(Way::PeersClose, "the peer's close"),
                                       {Way::FatalError, "a fatal error"},
                                       {Way::Garbage, "garbage"}})
    {
        SCOPED_TRACE(wayName);
        OpenCinder();
        // EndLink works on connection 1, so both connections have to be there first.
        ASSERT_TRUE(WaitFor([this] { return m_sandbox.ConnectionCount("pre") == 2; }));
        EndLink(way);
        // The block buttons stay as the last answer left them, for the operator to be told why they do nothing.
        EXPECT_TRUE(m_ui.IsEnabled("unblockButton"));
        // Read after the window is open, so that only the commands count.
        const std::string changes = SqlValue("SELECT total_changes()");
        for (const auto& [name, command] : commands)
        {
            command();
            // Exactly one message: no editor's title and no question may come with it. Told also
            // empties the messages for the next command.
            EXPECT_THAT(Told(), ElementsAre(DISCONNECTED)) << name;
        }
        EXPECT_EQ(SqlValue("SELECT total_changes()"), changes);
        EXPECT_EQ(SqlValue("SELECT count(*) FROM td_BlockedAccounts WHERE AccountName = 'carl'"), "1");
    }
    // Neither the unblock button nor the reset may have sent a request in any round.
    EXPECT_THAT(Received(T_PA_ADMIN_UNBLOCK_ACCOUNT), IsEmpty());
}

TEST_F(LostLinkTest, NoEditorWritesOnceTheLinkHasEndedUnderIt)
{
    Sql(ADD_PARTNER);
    Sql(ADD_DELETED_CHARACTERS);
    Sql("INSERT INTO td_Collection VALUES (1, 13, 0, 7050001, 7051001, 1, 60, 0, NULL)");

    // The link ends while the editor is open, so a check made on opening it is not enough; saving
    // has to check again.
    const auto endThenClick = [this](const char* button) { ThenClick([this] { EndLink(); }, button); };
    // Ends it while the question stands, before the answer is acted on.
    const auto endUnderQuestion = [this] { UnderQuestion([this] { EndLink(); }); };
    const std::vector<std::function<void()>> attempts{
        [&] { endThenClick("okButton"), m_ui.Click("editAccountButton"); },
        [&] { endThenClick("insertButton"), m_ui.Click("editPremiumButton"); },
        [&] { endThenClick("okButton"), m_ui.Click("editCharacterButton"); },
        [&] { endThenClick("okButton"), ItemCommand("5000010402", "Add Item"); },
        [&] { endUnderQuestion(), ItemCommand("5000010402", "Delete Item"); },
        [&] { endThenClick("saveButton"), m_ui.DoubleClickCell("itemGrid", ItemRow("5000010410")); },
        [&] { endThenClick("okButton"), InList("editCollectionButton", "collectionGrid", "Add Item"); },
        [&] { endUnderQuestion(), InList("deletedCharacterButton", "deletedGrid", "Permanently delete character"); },
        [&] { endUnderQuestion(), m_ui.Click("initializeInfinityButton"); },
    };

    for (std::size_t index = 0; index < attempts.size(); ++index)
    {
        SCOPED_TRACE(index);
        // The link does not come back by itself, so each attempt needs a window of its own.
        OpenCinder();
        ASSERT_TRUE(WaitFor([this] { return m_sandbox.ConnectionCount("pre") == 2; }));
        const std::string changes = SqlValue("SELECT total_changes()");
        attempts[index]();
        EXPECT_THAT(Told(), Contains(DISCONNECTED));
        // No change at all is allowed here, since ending the link, unlike lifting a block, writes
        // nothing to the database.
        EXPECT_EQ(SqlValue("SELECT total_changes()"), changes);
    }
}
