/*
 * Works the collection list of a character through its context menu: adding, modifying and
 * deleting entries, with and without failures of the database. Command prepares the menu choice
 * and the dialog script and then right-clicks a row, so each step runs from the click to the
 * closed dialog. All three kinds of change go out through one procedure,
 * vorn_UpdateCollectionInfo. Its calls and the stored rows are compared at the end, next to the
 * boxes the operator saw.
 */
#include "tests/accounts/EditorTest.h"

namespace
{

class CollectionEditorTest : public EditorTest
{
protected:
    // The script and the menu choice are registered before the right-click, because that click is
    // what opens the menu and then the dialog. Without a script no dialog is expected, as for a
    // deletion, which only asks in a box. Row -1 serves while the list is empty, and row 1 is its
    // first entry.
    void Command(const Ui& list, int row, const char* command, std::function<void(Ui)> script = {})
    {
        if (script)
            OnNextDialog(std::move(script));
        ChooseFromNextMenu(command);
        list.RightClickCell("collectionGrid", row);
    }
};

} // namespace

TEST_F(CollectionEditorTest, AddsModifiesAndDeletesAnEntry)
{
    // Two seals for different kinds of gear. Only the second may be offered for the entry modified
    // below.
    Sql("INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqUnitKind, DesParameter1) "
        "VALUES (7052001, 20, 'Tailwind Seal', 1, 600), (7052002, 20, 'Bedrock Seal', 256, 600)");
    OpenCinder();
    Edit("editCollectionButton", [this](Ui list) {
        Command(list, -1, "Add Item", [](Ui ui) {
            EXPECT_THAT(ui.Rows("shapeGrid"), Contains(Texts{"7050004", "7051004", "Comet Tail", "I-Gear"}));
            ui.ClickCell("shapeGrid", ui.RowWith("shapeGrid", 0, "7050003"));
            // The first OK adds the entry and leaves the dialog open with nothing selected, so the
            // second one ends in "Add Item Select Error!".
            ui.Click("okButton");
            ui.Click("okButton");
        });
        EXPECT_THAT(list.Rows("collectionGrid"), ElementsAre(Texts{"7050003", "Granite Coat", "3", "03day 00:00:00",
                                                                   "N/A", "0", "0000-00-00 00:00:00"}));
        Command(list, 1, "Add Item", [](Ui ui) { EXPECT_THAT(ui.ColumnOf("shapeGrid", 0), Not(Contains("7050003"))); });

        Command(list, 1, "Modify Item", [](Ui ui) {
            EXPECT_THAT(ui.Entries("optionList"), Not(Contains("7052001")));
            // The typed level 15 is stored as 10, as the expected call shows.
            ui.Type("levelEdit", "15");
            // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit, so a wrong split would be
            // visible.
            ui.Type("secondsEdit", "90061");
            EXPECT_EQ(ui.Text("remainTimeEdit"), "01day 01:01:01");
            ui.Choose("optionList", "7052002");
            EXPECT_EQ(ui.Text("optionNameEdit"), "Bedrock Seal");
            ui.SetTime("optionEnd", {2030, 1, 2, 3, 4, 5});
            ui.Click("applyButton");
        });
        // Applies without touching anything. The second call must equal the first, which shows
        // that the stored values were loaded back unchanged.
        Command(list, 1, "Modify Item", [](Ui ui) { ui.Click("applyButton"); });
        Answer({true});
        Command(list, 1, "Delete Item");
        EXPECT_THAT(list.Rows("collectionGrid"), IsEmpty());
    });
    EXPECT_THAT(Told(), ElementsAre("Add Success.", "Add Item Select Error!", "Apply Success.", "Apply Success.",
                                    "Do you want to delete this item?", "Delete Success!"));
    // The calls share this beginning and differ from the level on. 259200 seconds are the three
    // days shown in the list. A deletion is the same call with level 0 and the other values kept.
    const std::string call = "vorn_UpdateCollectionInfo(int 1, int 13, int 0, int 7050003, int 7051003, tinyint ";
    const std::string modified = ", int 90061, int 7052002, '20300102 03:04:05.000')";
    EXPECT_THAT(Calls("vorn_UpdateCollectionInfo"),
                ElementsAre(call + "3, int 259200, int 0, '')", call + "10" + modified, call + "10" + modified,
                            call + "0" + modified));
}

TEST_F(CollectionEditorTest, NothingIsAddedOverAListThatFailedToLoad)
{
    OpenCinder();
    FailCall("vorn_GetCollectionList");
    // A list that failed to load looks like an empty one, and adding from it could offer a shape
    // the character already has. The command therefore ends in an error of its own, and no script
    // is given for a dialog.
    Edit("editCollectionButton", [this](Ui list) { Command(list, -1, "Add Item"); });
    EXPECT_THAT(Told(), ElementsAre(StartsWith("DB Execute Error"), StartsWith("DB Execute Error")));
}

TEST_F(CollectionEditorTest, AnUntouchedApplyKeepsAnOptionThatTheListDoesNotOffer)
{
    // A seal for the B-Gear on the look of an A-Gear armor, and one that the item table no longer has.
    Sql("INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqUnitKind, DesParameter1) "
        "VALUES (7052001, 20, 'Tailwind Seal', 1, 600);"
        "INSERT INTO td_Collection VALUES (1, 13, 0, 7050003, 7051003, 4, 600, 7052001, '2030-01-02 03:04:05'),"
        "(1, 13, 0, 7050002, 7051002, 2, 60, 7059999, '2031-05-06 07:08:09'),"
        // And an end that the database does not have, which the pickers cannot show.
        "(1, 13, 0, 7050004, 7051004, 3, 60, 7052001, NULL)");
    const char* stored = "SELECT * FROM td_Collection WHERE AccountUniqueNumber = 13 ORDER BY ShapeNum";
    const TextRows before = Sql(stored);
    OpenCinder();
    Edit("editCollectionButton", [this](Ui list) {
        // The entries are found by their shape, so the order of the list does not matter.
        for (const char* shape : {"7050003", "7050002", "7050004"})
            Command(list, list.RowWith("collectionGrid", 0, shape), "Modify Item", [](Ui ui) {
                // The box is blank because the stored option is not among its entries. Applying
                // must not take the blank for a choice and overwrite the option.
                EXPECT_EQ(ui.Text("optionList"), "");
                ui.Click("applyButton");
            });
    });
    EXPECT_THAT(Told(), ElementsAre("Apply Success.", "Apply Success.", "Apply Success."));
    EXPECT_EQ(Sql(stored), before);
}

TEST_F(CollectionEditorTest, AWriteAnsweredWithNoDataIsAFailure)
{
    Sql("INSERT INTO td_Collection VALUES (1, 13, 0, 7050002, 7051002, 2, 60, 0, NULL)");
    const char* stored = "SELECT * FROM td_Collection WHERE AccountUniqueNumber = 13";
    const TextRows before = Sql(stored);
    OpenCinder();
    Edit("editCollectionButton", [this](Ui list) {
        // The call is made but brings no result back. This must not pass for success, so the fault
        // is set again before each of the three writes.
        FailCall("vorn_UpdateCollectionInfo", Fault::NoResult);
        Command(list, 1, "Add Item", [](Ui ui) {
            ui.ClickCell("shapeGrid", ui.RowWith("shapeGrid", 0, "7050003"));
            ui.Click("okButton");
            // After the failed add the shape is still on offer and the dialog still open, which is
            // why it has to be cancelled.
            EXPECT_THAT(ui.ColumnOf("shapeGrid", 0), Contains("7050003"));
            ui.Click("cancelButton");
        });
        FailCall("vorn_UpdateCollectionInfo", Fault::NoResult);
        Command(list, 1, "Modify Item", [](Ui ui) {
            ui.Type("levelEdit", "7");
            ui.Click("applyButton");
        });
        FailCall("vorn_UpdateCollectionInfo", Fault::NoResult);
        Answer({true});
        Command(list, 1, "Delete Item");
        // A failed deletion must leave the entry in the list as well as in the table.
        EXPECT_THAT(list.ColumnOf("collectionGrid", 0), ElementsAre("7050002"));
    });
    EXPECT_THAT(Told(), ElementsAre("Add Fail!", "Apply Fail!", "Do you want to delete this item?", "Delete Fail!"));
    EXPECT_THAT(Calls("vorn_UpdateCollectionInfo"), SizeIs(3));
    EXPECT_EQ(Sql(stored), before);
}
