/*
 * Defines the sweeps over user management: blocking, account and character editing, resets,
 * deleted characters, items, partners and collections, plus one for the arena names. OnCinder does
 * the common part, finding the account and choosing the character, and then hands the window to a
 * work function. The work functions plan answers, menu choices and dialogs on the run before the
 * click that needs them. The constants at the end join work, name and set-up SQL.
 */
#include "tests/accounts/EditorTest.h"
#include "tests/faults/Sweep.h"

namespace
{

using Work = std::function<void(CRun&, Ui)>;

/// Work on Cinder, the character of carl's blocked account.
Scenario OnCinder(const Work& work, std::string setUpSql = {})
{
    return {Pressing("userManagementButton"),
            [work](CRun& run, Ui window) {
                window.Type("searchEdit", "carl");
                window.Click("searchButton");
                // The search result arrives later than the click; a character chosen before the
                // account has loaded would be missing.
                run.Wait([&] { return !window.Text("stateEdit").empty(); });
                window.Click("character1Button");
                // The edit button is awaited for administrators alone; for another user it might
                // stay disabled and the wait would not end.
                if (run.MainWindow().IsAdministrator())
                    run.Wait([&] { return window.IsEnabled("editCharacterButton"); });
                work(run, window);
            },
            std::move(setUpSql)};
}

/// Opens an editor, and presses its buttons in turn.
void PressIn(CRun& run, const Ui& window, const char* editor, const std::vector<const char*>& buttons)
{
    run.OnNextDialog([buttons](Ui ui) {
        for (const char* button : buttons)
            ui.Click(button);
    });
    window.Click(editor);
}

// A row of -1 means the space below the rows, where the menu offers to add.
void Command(CRun& run, const Ui& window, const char* grid, int row, const char* command)
{
    run.ChooseFromNextMenu(command);
    window.RightClickCell(grid, row);
}

void AddItem(CRun& run, const Ui& window, const char* item)
{
    run.OnNextDialog([item](Ui ui) {
        ui.Choose("itemList", item);
        ui.Type("countEdit", "1");
        ui.Click("okButton");
    });
    Command(run, window, "itemGrid", -1, "Add Item");
}

void EditAccount(CRun& run, Ui window)
{
    PressIn(run, window, "blockedListButton", {"okButton"});
    run.OnNextDialog([](Ui ui) {
        ui.Choose("authorityList", "Guest");
        ui.Click("okButton");
    });
    window.Click("editAccountButton");
    PressIn(run, window, "editPremiumButton", {"insertButton", "updateButton", "deleteButton"});
}

void EditCharacter(CRun& run, Ui window)
{
    run.OnNextDialog([&run](Ui ui) {
        // The leader box comes twice so that both directions of the change are covered.
        for (const char* box : {"subLeader1Box", "subLeader2Box", "leaderBox", "leaderBox"})
        {
            // Answers are planned afresh for every click, two at a time, as one click may ask more
            // than once.
            run.Answer({true, true});
            ui.Click(box);
        }
        ui.Type("nameEdit", "Ash");
        ui.Click("okButton");
    });
    window.Click("editCharacterButton");
}

// Deleting comes last, because the resets need the character to exist.
void ResetCharacters(CRun& run, Ui window)
{
    run.Answer({true, true, true, true});
    window.Click("initializeInfinityButton");
    window.Click("initializeInfluenceButton");
    PressIn(run, window, "editCharacterButton", {"initializeInfluenceButton"});
    // The reset must have finished and the window be ready again before the editor is opened for
    // the delete.
    run.Wait([&] { return window.IsEnabled("editCharacterButton"); });
    run.Answer({true});
    PressIn(run, window, "editCharacterButton", {"deleteButton"});
}

// Restoring and purging differ in the menu command alone, so both sweeps share this work. It looks
// up Ember by name in column 3, which needs the set-up SQL that adds deleted characters.
Work OnDeletedCharacter(const char* command)
{
    return [command](CRun& run, Ui window) {
        run.OnNextDialog([&run, command](Ui ui) {
            const int row = ui.RowWith("deletedGrid", 3, "Ember");
            run.Answer({true});
            Command(run, ui, "deletedGrid", row, command);
            run.ForgetPlans(); // The next question is whether to unblock.
        });
        window.Click("deletedCharacterButton");
    };
}

void AddItems(CRun& run, Ui window)
{
    AddItem(run, window, "Repair Kit Mk1 7101801");
    AddItem(run, window, "Brass Finch 7230010");
}

// The entries are chosen by position, so the lists must hold at least three options to add and two
// to remove.
void ModifyItem(CRun& run, Ui window)
{
    run.OnNextDialog([](Ui ui) {
        ui.Choose("addList", ui.Entries("addList").at(2));
        ui.Choose("removeList", ui.Entries("removeList").at(1));
        ui.Click("okButton");
    });
    Command(run, window, "itemGrid", window.RowWith("itemGrid", 3, "7100002"), "Modify Item");
}

// The item must already be in the grid, which is what ADD_PARTNER is for.
void DeletePartner(CRun& run, Ui window)
{
    run.Answer({true});
    Command(run, window, "itemGrid", window.RowWith("itemGrid", 3, "7230010"), "Delete Item");
}

void EditPartner(CRun& run, Ui window)
{
    run.OnNextDialog([](Ui ui) {
        ui.Choose("socketList", ui.Entries("socketList").at(2));
        ui.Type("percentEdit", "50");
        ui.Click("saveButton");
    });
    window.DoubleClickCell("itemGrid", window.RowWith("itemGrid", 3, "7230010"));
}

void EditCollection(CRun& run, Ui window)
{
    // Dialogs are nested here: the list is itself a dialog, and inside it the plan for the next
    // one is made just before the command that opens it. Row 1 comes from the collection that the
    // sweep's set-up SQL inserts.
    run.OnNextDialog([&run](Ui list) {
        run.OnNextDialog([](Ui ui) { ui.Click("applyButton"); });
        Command(run, list, "collectionGrid", 1, "Modify Item");
        run.OnNextDialog([](Ui ui) {
            ui.ClickCell("shapeGrid", 1);
            ui.Click("okButton");
        });
        Command(run, list, "collectionGrid", -1, "Add Item");
    });
    window.Click("editCollectionButton");
}

void BlockAndUnblock(CRun& run, Ui window)
{
    PressIn(run, window, "editBlockButton", {"okButton"});
    run.Answer({true});
    window.Click("unblockButton");
    // The unblocking is complete once the state reads OFFLINE; ending earlier could cut off calls
    // still under way.
    run.Wait([&] { return window.Text("stateEdit") == "OFFLINE"; });
}

/// The new items' numbers depend on what was added before.
Scenario WithVaryingLog(Scenario scenario)
{
    scenario.varyingWrites = {"vorn_log_insert_item_trade"};
    return scenario;
}

// These objects are built before main runs, and nothing below refers to them by name. A new
// scenario needs its own constant here.
const CSweep BLOCKS("Blocks", OnCinder(BlockAndUnblock));
const CSweep ACCOUNT("Account", OnCinder(EditAccount));
const CSweep CHARACTER("Character", OnCinder(EditCharacter));
const CSweep RESETS("CharacterResets", OnCinder(ResetCharacters, "DELETE FROM td_LeaderCandidate"));
const CSweep RESTORE("RestoreCharacter",
                     OnCinder(OnDeletedCharacter("Restore deleted character"), ADD_DELETED_CHARACTERS));
const CSweep PURGE("PurgeCharacter",
                   OnCinder(OnDeletedCharacter("Permanently delete character"), ADD_DELETED_CHARACTERS));
const CSweep ADD_ITEMS("AddItems", WithVaryingLog(OnCinder(AddItems)));
const CSweep MODIFY_ITEM("ModifyItem", OnCinder(ModifyItem));
const CSweep DELETE_ITEM("DeleteItem", OnCinder(DeletePartner, ADD_PARTNER));
const CSweep PARTNER("Partner", OnCinder(EditPartner, ADD_PARTNER));
const CSweep COLLECTION("ArmorCollection",
                        OnCinder(EditCollection, "INSERT INTO td_Collection VALUES (1, 13, 0, 7050001, 7051001, 5, 60, "
                                                 "7311001, '2090-01-01 00:00:00')"));
// This one starts from its own button and needs no account search, so it does without OnCinder.
const CSweep ARENA("Arena", {Pressing("secretButton"), [](CRun&, Ui window) { window.Click("generateButton"); },
                             "UPDATE td_Character SET CharacterName = 'Tamor34122BAtt' WHERE UniqueNumber = 104"});

} // namespace
