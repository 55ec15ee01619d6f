/*
 * Checks the item picker by itself, on a small map of items made by the fixture. Each test queues
 * a script, opens the dialog with DoModal, and reads the accepted item and count from the picker
 * afterwards.
 */
#include "accounts/items/SelectItemDlg.h"
#include "tests/support/Operator.h"

namespace
{

class SelectItemTest : public testing::Test, public COperator
{
protected:
    SelectItemTest()
    {
        // The key is the text the list shows, such as "Gun 1".
        for (const ItemInfoRecord& item : std::vector<ItemInfoRecord>{
                 {1, 0, "Gun"}, {2, 18, "Kit"}, {3, 249, "Socket Kit"}, {4, 50, "Kit Skill"}, {5, 18, "kit"}})
            m_items[Format("%s %d", item.ItemName, item.ItemNum)] = item;
    }

    // Opens the list first, since that is when it is narrowed to the typed text. The two leading
    // entries are dropped, so there must be at least that many.
    static Texts DropDown(const Ui& ui)
    {
        ui.Find<QComboBox>("itemList").showPopup();
        ui.Find<QComboBox>("itemList").hidePopup();
        const Texts entries = ui.Entries("itemList");
        return {entries.begin() + 2, entries.end()};
    }

    ItemNameMap m_items;
};

} // namespace

TEST_F(SelectItemTest, NarrowsTheListByKindAndByTypedText)
{
    CSelectItemDlg picker(m_items, false, nullptr);
    OnNextDialog([](Ui ui) {
        EXPECT_THAT(ui.Entries("kindList"), SizeIs(3 + 39 + 1));
        // "Kit Skill 4" is missing: its kind is not offered here.
        EXPECT_THAT(DropDown(ui), ElementsAre("Gun 1", "Kit 2", "Socket Kit 3", "kit 5"));
        ui.Type("itemList", "Kit");
        // The text may stand anywhere in the name, but its case counts, so "kit 5" drops out.
        EXPECT_THAT(DropDown(ui), ElementsAre("Kit 2", "Socket Kit 3"));
        EXPECT_EQ(ui.Text("itemList"), "Kit");
        ui.Choose("kindList", "Automatic type");
        ui.Choose("itemList", "Automatic type item");
        EXPECT_THAT(DropDown(ui), ElementsAre("Gun 1"));
        EXPECT_FALSE(ui.IsEnabled("countEdit"));
        ui.Choose("itemList", "Gun 1");
        ui.Click("okButton");
    });
    ASSERT_TRUE(picker.DoModal());
    EXPECT_EQ(picker.GetItemNum(), 1);
    EXPECT_EQ(picker.GetItemText(), "Gun 1");
}

TEST_F(SelectItemTest, WantsAnItemAndACountThatSuitsItsKind)
{
    CSelectItemDlg picker(m_items, true, nullptr);
    OnNextDialog([](Ui ui) {
        // A valid choice comes first, so that the typed "Ki" has to displace it rather than fall
        // back on it.
        ui.Choose("itemList", "Kit 2");
        // The first four pairs each get a message and leave the dialog open; the fifth closes it.
        // Six pieces are too many for the gun but not for the kit.
        for (const auto& [item, count] :
             {std::pair{"Ki", "1"}, {"All Kind item", "1"}, {"Gun 1", "0"}, {"Gun 1", "6"}, {"Kit 2", "6"}})
        {
            ui.Type("itemList", item);
            ui.Type("countEdit", count);
            ui.Click("okButton");
        }
    });
    ASSERT_TRUE(picker.DoModal());
    EXPECT_THAT(Told(), ElementsAre("Choose an item.", "Choose an item.", "Choose the number of item.",
                                    "Corresponding item can be created under 5 pieces."));
    EXPECT_EQ(picker.GetItemNum(), 2);
    EXPECT_EQ(picker.GetCount(), 6);
}
