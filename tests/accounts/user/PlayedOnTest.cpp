// The player can play on between the loading of a character and the block that lets it be edited.

#include "tests/accounts/EditorTest.h"

using PlayedOnTest = EditorTest;

// The window is filled first and the tables changed after it, so whatever an editor shows or saves
// from its own older copy would come to light.
TEST_F(PlayedOnTest, EditorsStartFromWhatIsStored)
{
    Sql(ADD_PARTNER);
    OpenCinder();
    // Cinder's row and one stored count get new values, and 5000010412 passes to character 101, so
    // the socket list expected below has no entry for it.
    Sql(R"(UPDATE td_Character SET ArenaWP = 4321, MapIndex = 77 WHERE UniqueNumber = 104;
           UPDATE td_Store SET CurrentCount = 987654 WHERE UniqueNumber = 5000010401;
           UPDATE td_Store SET Possess = 101, AccountUniqueNumber = 11 WHERE UniqueNumber = 5000010412;)");
    // Both tables are compared whole, so a column that no editor shows also counts when an old
    // value is written back.
    const auto stored = [this] { return std::pair{Sql("SELECT * FROM td_Character"), Sql("SELECT * FROM td_Store")}; };
    const auto before = stored();

    OnNextDialog([](Ui ui) { EXPECT_THAT(ui.Entries("socketList"), ElementsAre("Empty", "Kit   (  5000010411)")); });
    m_ui.DoubleClickCell("itemGrid", ItemRow("5000010410"));
    OnNextDialog([](Ui ui) { ui.Click("okButton"); });
    ItemCommand("5000010401", "Modify Item");
    Edit("editCharacterButton", [](Ui ui) { ui.Click("okButton"); });

    // Unchanged tables would prove nothing if OK had saved nothing, so the two saving calls must
    // have been made.
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({StartsWith("vorn_PROCEDURE_080827_0035("),
                                                    StartsWith("vorn_PROCEDURE_080827_0048(")}));
    EXPECT_THAT(Told(), ElementsAre("Character information has been updated succesfully."));
    EXPECT_EQ(stored(), before);
}

TEST_F(PlayedOnTest, WhatWentToAnotherPlayerIsLeftAlone)
{
    OpenCinder();
    Sql("UPDATE td_Store SET Possess = 101, AccountUniqueNumber = 11 WHERE UniqueNumber = 5000010402");
    Answer({true});
    ItemCommand("5000010402", "Delete Item");
    EXPECT_THAT(Told(), Contains("The character no longer has this item !!"));

    // Character 104 is renamed first, so two rows are not called Cinder at once. Afterwards the
    // loaded name leads to number 101.
    Sql(R"(UPDATE td_Character SET CharacterName = 'Ash' WHERE UniqueNumber = 104;
           UPDATE td_Character SET CharacterName = 'Cinder' WHERE UniqueNumber = 101;)");
    // The second attempt shows that the first refusal did not make the window take up the name's
    // new owner.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        ChooseFromNextMenu("Add Item");
        m_ui.RightClickCell("itemGrid", 1);
        EXPECT_THAT(Told(), ElementsAre("This name now belongs to another character. Search again !!"));
    }
    EXPECT_THAT(TakeCalls(), IsEmpty());
}
