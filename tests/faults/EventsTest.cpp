/*
 * Defines one sweep for each of the event and shop tools, pairing the button that opens the window
 * with work that inserts, changes, deletes and reloads. Command carries out the right-click steps
 * on the event grid; the monthly armor and shop windows are worked through cell clicks and
 * buttons. The steps build on each other, as later ones use rows that earlier ones added.
 */
#include "tests/faults/Sweep.h"

namespace
{

void PressOk(Ui editor)
{
    editor.Click("okButton");
}

// Chooses a command from the menu of a grid row and, where the command opens an editor, fills it
// in through edit. Delete commands pass no edit.
void Command(CRun& run, Ui window, int row, const char* command, std::function<void(Ui)> edit = {})
{
    // The size is signed, so -1 for the space below the rows passes; against an unsigned size it
    // would become a huge number and throw. With one row, asking for row 2 stops the run here.
    if (row > std::ssize(window.Rows("eventGrid")))
        throw std::runtime_error("There is no such row");
    run.ChooseFromNextMenu(command);
    if (edit)
        run.OnNextDialog(std::move(edit));
    window.RightClickCell("eventGrid", row);
    // If the menu or the editor did not appear, its plan would still be waiting and would be taken
    // by a later step.
    run.ForgetPlans();
}

void WorkOnHappyHours(CRun& run, Ui window)
{
    const auto editPCBangEvent = [&] {
        run.OnNextDialog([](Ui editor) {
            editor.SetTime("periodEnd", {2090, 1, 1});
            editor.Type("spiRateEdit", "2");
            PressOk(editor);
        });
        window.Click("updatePCBangButton");
    };
    Command(run, window, -1, "Insert", [](Ui editor) {
        // The fourth value is the hour, so the event runs from one to two o'clock.
        editor.SetTime("hoursStart", {0, 0, 0, 1});
        editor.SetTime("hoursEnd", {0, 0, 0, 2});
        editor.Type("expRateEdit", "1");
        PressOk(editor);
    });
    window.Click("mrnPeriodButton");
    editPCBangEvent();
    // The second round meets the event as the first one left it.
    editPCBangEvent();
    Command(run, window, 1, "Update", PressOk);
    Command(run, window, 1, "Delete");
    window.Click("reloadButton");
}

void WorkOnItemEvents(CRun& run, Ui window)
{
    Command(run, window, 1, "Update", PressOk);
    Command(run, window, -1, "Insert", [](Ui editor) {
        editor.Choose("typeGroup", "Coupon Once");
        editor.SetTime("periodEnd", {2090, 1, 1});
        editor.Check("requiredItemCheck");
        for (const char* field : {"itemNumEdit", "requiredItemEdit"})
            editor.Type(field, "7101801");
        for (const char* field : {"countEdit", "requiredCountEdit"})
            editor.Type(field, "2");
        // An empty value clears the field, so this insert covers an event without a time in it.
        editor.Find<CDateTimeField>("giveAt").SetValue({});
        PressOk(editor);
    });
    // Needs a second row, so it relies on the insert before it.
    Command(run, window, 2, "Delete");
    for (const char* group : {"10061", "All ServerGroup"})
    {
        window.Choose("serverGroupChoice", group);
        // The lucky machine button asks for confirmation, once per server group choice.
        run.Answer({true});
        window.Click("luckyMachineButton");
    }
    window.Click("reloadButton");
}

void WorkOnEventMonsters(CRun& run, Ui window)
{
    Command(run, window, 1, "Modify EventMonster", PressOk);
    Command(run, window, -1, "Add EventMonster", [](Ui editor) {
        editor.Type("monsterEdit", "2000200");
        editor.Type("countEdit", "1");
        editor.Type("delayEdit", "1");
        PressOk(editor);
    });
    Command(run, window, 2, "Delete EventMonster");
}

void WorkOnMonthlyArmors(CRun& run, Ui window)
{
    // Rows are looked up by their text, so the steps do not depend on how the grids are sorted.
    window.ClickCell("eventGrid", window.RowWith("eventGrid", 0, "1"));
    window.Click("modifyButton");
    window.Click("insertButton");
    window.Click("resetButton");

    window.ClickCell("armorGrid", window.RowWith("armorGrid", 1, "7310001"));
    window.Choose("optionChoice", "Hull Blessing : [7311001]");
    window.Click("insertButton");

    window.ClickCell("eventGrid", window.RowWith("eventGrid", 0, "2"));
    run.Answer({true});
    window.Click("deleteButton");
    window.Click("reloadButton");
}

void WorkOnCashShop(CRun& run, Ui window)
{
    // Two items are changed before one update, so the update has more than one item to write.
    for (const char* item : {"7103201", "7103101"})
    {
        run.Answer({true});
        window.ClickCell("currentGrid", window.RowWith("currentGrid", 1, item), 4);
    }
    window.Click("updateButton");
    run.OnNextDialog([](Ui order) {
        // An order has to be selected before the down button has something to move.
        order.ClickCell("orderGrid", order.RowWith("orderGrid", 1, "7103401"));
        order.Click("downButton");
        order.Click("updateButton");
    });
    window.Click("realignmentButton");
}

void WorkOnWPShop(CRun& run, Ui window)
{
    // The first update writes the list as it was loaded, the second after item 7101801 has been
    // flipped.
    window.Click("updateButton");
    run.Answer({true});
    window.ClickCell("shopGrid", window.RowWith("shopGrid", 1, "7101801"), 4);
    window.Click("updateButton");
}

const CSweep HAPPY_HOURS("HappyHours", {Pressing("happyHourEventButton"), WorkOnHappyHours});
const CSweep ITEM_EVENTS("ItemEvents", {Pressing("itemEventButton"), WorkOnItemEvents});
const CSweep EVENT_MONSTERS("EventMonsters", {Pressing("eventMonsterButton"), WorkOnEventMonsters});
const CSweep MONTHLY_ARMORS("MonthlyArmors", {Pressing("monthlyArmorButton"), WorkOnMonthlyArmors});
const CSweep CASH_SHOP("CashShop", {Pressing("cashShopButton"), WorkOnCashShop});
const CSweep WP_SHOP("WPShop", {Pressing("wpShopButton"), WorkOnWPShop});

} // namespace
