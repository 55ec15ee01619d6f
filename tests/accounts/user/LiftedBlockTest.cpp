/*
 * Lifts the account's block while an editor or a question is already open, then confirms, and
 * checks that nothing is written. The block was there when each command started, so the refusal
 * has to come at the moment of writing. All attempts share one window and one database, and the
 * loop puts the block back before each of them.
 */
#include "tests/accounts/EditorTest.h"

using LiftedBlockTest = EditorTest;

TEST_F(LiftedBlockTest, NoEditorWritesOnceTheBlockIsGone)
{
    Sql(ADD_PARTNER);
    Sql(ADD_DELETED_CHARACTERS);
    Sql("INSERT INTO td_Collection VALUES (1, 13, 0, 7050001, 7051001, 1, 60, 0, NULL)");

    // Queues the lifting and the button for the next dialog. It has to come before the command
    // that opens the dialog, an order the comma operator in each attempt guarantees.
    const auto liftThenClick = [this](const char* button) { ThenClick([this] { LiftBlock(); }, button); };
    // The same for commands that ask a question instead of opening an editor.
    const auto liftUnderQuestion = [this] { UnderQuestion([this] { LiftBlock(); }); };
    const std::vector<std::function<void()>> attempts{
        [&] { liftThenClick("okButton"), m_ui.Click("editAccountButton"); },
        [&] { liftThenClick("insertButton"), m_ui.Click("editPremiumButton"); },
        [&] { liftThenClick("okButton"), m_ui.Click("editCharacterButton"); },
        [&] { liftThenClick("initializeInfluenceButton"), m_ui.Click("editCharacterButton"); },
        [&] { Answer({true}), liftThenClick("deleteButton"), m_ui.Click("editCharacterButton"); },
        [&] {
            Answer({true, true}), liftThenClick("leaderBox"), m_ui.Click("editCharacterButton");
        },
        [&] { liftThenClick("okButton"), ItemCommand("5000010402", "Add Item"); },
        [&] { liftThenClick("okButton"), ItemCommand("5000010402", "Modify Item"); },
        [&] { liftUnderQuestion(), ItemCommand("5000010402", "Delete Item"); },
        [&] { liftThenClick("saveButton"), m_ui.DoubleClickCell("itemGrid", ItemRow("5000010410")); },
        [&] { liftThenClick("okButton"), InList("editCollectionButton", "collectionGrid", "Add Item"); },
        [&] { liftThenClick("applyButton"), InList("editCollectionButton", "collectionGrid", "Modify Item"); },
        [&] { liftUnderQuestion(), InList("editCollectionButton", "collectionGrid", "Delete Item"); },
        [&] { liftUnderQuestion(), InList("deletedCharacterButton", "deletedGrid", "Permanently delete character"); },
        [&] { liftUnderQuestion(), m_ui.Click("initializeInfinityButton"); },
    };

    OpenUserManagement();
    for (std::size_t index = 0; index < attempts.size(); ++index)
    {
        SCOPED_TRACE(index);
        Search("alice");
        // Restores the block that the previous attempt lifted; in the first round it is still
        // there and the row is ignored.
        Sql("INSERT OR IGNORE INTO td_BlockedAccounts VALUES ('carl', 1, ago(60), ago(-86400), 'admin', 'a', 'b')");
        Search("carl");
        m_ui.Click("character1Button");
        // The account's state arrives after the search, and the buttons follow it.
        ASSERT_TRUE(WaitFor([this] { return m_ui.IsEnabled("editCharacterButton"); }));
        // Counts the rows changed on the connection so far. It is read after the block is
        // restored, so that the insert is not counted against the attempt.
        const std::string changes = SqlValue("SELECT total_changes()");
        // Drops the messages of the searches.
        Told();

        attempts[index]();
        EXPECT_THAT(Told(), Contains(testing::ContainsRegex("ermission denied|can't update|must User Block")));
        // The one change is the lifting of the block.
        EXPECT_EQ(SqlValue("SELECT total_changes() - 1"), changes);
    }
}
