/*
 * An item that is added to a character in one window must appear in the item log of another, under
 * the unique number it has in td_Store.
 */
#include "tests/accounts/EditorTest.h"

using OperatorChangesTest = EditorTest;

TEST_F(OperatorChangesTest, AnItemAddedInUserManagementTurnsUpInTheItemLog)
{
    OpenCinder();
    // The answers to the picker and the menu are set up before the right click, which leads to
    // both.
    OnNextDialog([](Ui picker) {
        picker.Choose("itemList", "Repair Kit Mk1 7101801");
        picker.Type("countEdit", "25");
        picker.Click("okButton");
    });
    ChooseFromNextMenu("Add Item");
    m_ui.RightClickCell("itemGrid", -1);
    Told();

    const Ui logs = Open("logManagementButton");
    logs.Choose("logTabs", "CharacterItem Log");
    logs.Check("periodCheck", false);
    logs.Click("searchButton");
    EXPECT_THAT(logs.Rows("logGrid"),
                ElementsAre(ElementsAre("carl", "Cinder", testing::_, "Added by operator", "Repair Kit Mk1",
                                        SqlValue("SELECT UniqueNumber FROM td_Store WHERE ItemNum = 7101801"),
                                        "'admin' added 0pieces, total 25pieces")));
}
