/*
 * Deletes characters, restores them and removes them for good, through the context menu of the
 * deleted characters list. Command opens that list from the account window, may change the
 * database while it is open, and then runs a menu command on the row with a given name. After a
 * command the account is loaded again, which brings up the question in UNBLOCK, so most
 * expectations end with it. Besides the boxes, the tests check that a log row is written just for
 * what really happened.
 */
#include "tests/accounts/EditorTest.h"

namespace
{

constexpr const char* UNBLOCK = "Do you want to unblock this account?";

class DeletedCharacterTest : public EditorTest
{
protected:
    // sqlMeanwhile runs once the list has been loaded and before the command, which lets a test
    // act on a list that is out of date. A failed wait ends only this helper and not the calling
    // test, since ASSERT_TRUE returns from the function it stands in.
    void Command(const char* name, const char* command, const char* sqlMeanwhile = "")
    {
        ASSERT_TRUE(WaitFor([this] { return m_ui.IsEnabled("deletedCharacterButton"); }));
        Edit("deletedCharacterButton", [=, this](Ui ui) {
            // Two clicks on row 0 come before the row is looked up by name, so the command has to
            // act on the row where the name stands now.
            ui.ClickCell("deletedGrid", 0, 3);
            ui.ClickCell("deletedGrid", 0, 3);
            Sql(sqlMeanwhile);
            ChooseFromNextMenu(command);
            ui.RightClickCell("deletedGrid", ui.RowWith("deletedGrid", 3, name));
        });
    }
};

} // namespace

TEST_F(DeletedCharacterTest, ADeletedCharacterComesBackWhole)
{
    // The whole table is kept, so the restored row must match in every column and no other
    // character may have changed.
    const TextRows before = Sql("SELECT * FROM td_Character");
    OpenCinder();
    Answer({true});
    Edit("editCharacterButton", [](Ui ui) { ui.Click("deleteButton"); });
    EXPECT_THAT(Told(), ElementsAre("Are you really delete this character?", "Success",
                                    "Account does not exist.(account may possibly be blocked)"));
    Command("Cinder", "Restore deleted character");
    EXPECT_THAT(Told(), ElementsAre("LiveDeletedCharacter Success", UNBLOCK));
    EXPECT_EQ(m_ui.Text("character1Edit"), "Cinder");
    EXPECT_EQ(Sql("SELECT * FROM td_Character"), before);
    // Only these calls matter here. The deletion, the restoring and the reloads make others, so
    // neither the order nor the rest is fixed.
    EXPECT_THAT(TakeCalls(),
                testing::IsSupersetOf(
                    {"vorn_log_insert_user_game_start_end(tinyint 88, int 104, smallint 0, smallint 0, "
                     "smallint 0, smallint 0, 'Cinder', int 13, 'admin', int 0, bigint 0, int 0, int 0)",
                     "vorn_LiveDeletedCharacter(int 13, int 104)",
                     "Insert_vorn_log_Live_Deleted_Character(tinyint 67, int 13, 'carl', int 104, 'Cinder')"}));
}

TEST_F(DeletedCharacterTest, OnlyWhatSucceededIsLogged)
{
    Sql(ADD_DELETED_CHARACTERS);
    OpenCinder();
    // Moves all characters to account 13 while the list is open, so that no place is left when the
    // restore runs.
    Command("Ember", "Restore deleted character", "UPDATE td_Character SET AccountUniqueNumber = 13");
    EXPECT_THAT(Told(), ElementsAre("LiveDeletedCharacter Fail : Full Character", UNBLOCK));
    Answer({true});
    Command("Soot", "Permanently delete character");
    EXPECT_THAT(Told(), ElementsAre("Are you sure you want to delete character(Soot)?",
                                    "Permanently deleted character !!", UNBLOCK));
    Answer({true});
    // The row vanishes after the list was loaded, so the command works on a character that no
    // longer exists.
    Command("Ember", "Permanently delete character", "DELETE FROM td_DeletedCharacter");
    EXPECT_THAT(Told(), Contains("Delete character error !!, No such character"));

    EXPECT_THAT(Calls("Insert_vorn_log_Live_Deleted_Character"), IsEmpty());
    // Of the three commands only the removal of Soot succeeded, and it alone has a row.
    EXPECT_THAT(
        Calls("vorn_log_insert_user_game_start_end"),
        ElementsAre("vorn_log_insert_user_game_start_end(tinyint 28, int 106, smallint 0, smallint 0, smallint 0, "
                    "smallint 0, 'Soot', int 13, 'carl', int 0, bigint 0, int 0, int 0)"));
}

TEST_F(DeletedCharacterTest, ACallWithoutAnAnswerIsAFailure)
{
    Sql(ADD_DELETED_CHARACTERS);
    OpenCinder();
    FailCall("vorn_LiveDeletedCharacter", Fault::NoResult);
    Command("Ember", "Restore deleted character");
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(LiveDeletedCharacter)", UNBLOCK));

    FailCall("vorn_admin_DeleteDeletedCharacter", Fault::NoResult);
    Answer({true});
    Command("Soot", "Permanently delete character");
    EXPECT_THAT(Told(),
                ElementsAre(StartsWith("Are you sure"), "Delete character error !!, DB Execute Error", UNBLOCK));
    // The pattern also matches Insert_vorn_log_Live_Deleted_Character, so it covers the logs of
    // both commands.
    EXPECT_THAT(Calls(), testing::Not(Contains(testing::HasSubstr("vorn_log_"))));
}

TEST_F(DeletedCharacterTest, ANameThatFillsItsColumnIsDeletedAndLoggedWhole)
{
    // Cut to 19 bytes, the name would be that of no deleted character, or of another one.
    Sql(R"(
        INSERT INTO td_DeletedCharacter (UniqueNumber, CharacterName, AccountName, AccountUniqueNumber)
        VALUES (105, 'EmberEmberEmberEmbe', 'carl', 13), (106, 'EmberEmberEmberEmber', 'carl', 13);
        INSERT INTO td_CharacterDeletion VALUES (105, '2010-04-28 15:30:00'), (106, '2010-04-29 15:30:00');)");
    OpenCinder();
    Answer({true});
    Command("EmberEmberEmberEmber", "Permanently delete character");
    EXPECT_THAT(Told(), ElementsAre("Are you sure you want to delete character(EmberEmberEmberEmber)?",
                                    "Permanently deleted character !!", UNBLOCK));
    // The first 19 bytes of the deleted name are exactly the name of 105, so a shortened name
    // would have removed that row instead.
    EXPECT_THAT(Sql("SELECT UniqueNumber, CharacterName FROM td_DeletedCharacter"),
                ElementsAre(Texts{"105", "EmberEmberEmberEmbe"}));
    EXPECT_THAT(Calls("vorn_log_insert_user_game_start_end"),
                ElementsAre(HasSubstr("'EmberEmberEmberEmber', int 13, 'carl'")));
}

TEST_F(DeletedCharacterTest, AListThatFailsOnAStoredNameTooLongForItsFieldNamesIt)
{
    OpenCinder();
    Answer({true});
    Edit("editCharacterButton", [](Ui ui) { ui.Click("deleteButton"); });
    (void)Told();
    // One byte more than the field holds. The list must fail with the column, the row and both
    // sizes named, not show a cut name.
    GiveWiderText("vorn_admin_GetAllDeletedCharacter", "CharacterName", 1, std::string(21, 'c'));
    ASSERT_TRUE(WaitFor([this] { return m_ui.IsEnabled("deletedCharacterButton"); }));
    Answer({false}); // Closing the list asks again whether to unblock.
    Edit("deletedCharacterButton", [](Ui ui) { ui.Click("okButton"); });
    EXPECT_THAT(Told(), Contains("DB Execute Error !!(vorn_admin_GetAllDeletedCharacter_)\nCharacterName does not fit: "
                                 "21 bytes, field 20 bytes (dbo.vorn_admin_GetAllDeletedCharacter, row 1, column 4)"));
}
