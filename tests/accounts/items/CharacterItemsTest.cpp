/*
 * Drives the item list of a character window through its menus and dialogs, and checks the text
 * that tells an item's remaining time. A test opens a character, queues what the next dialog or
 * question is to get, and only then issues the command that opens it. The outcome is read from
 * three places: the messages told, the stored procedure calls and the grid. Told and TakeCalls
 * empty what they return, so each later check covers just what happened since.
 */
#include "accounts/items/CharacterItems.h"

#include "tests/accounts/EditorTest.h"

#include <QScrollBar>

namespace
{

class CharacterItemsTest : public EditorTest
{
protected:
    // Queues the dialog script and the menu choice first; the right click, which comes last, sets
    // both off. The click goes to row -1, so it names no listed item.
    void Add(const char* item, const char* count)
    {
        OnNextDialog([=](Ui ui) {
            ui.Choose("itemList", item);
            ui.Type("countEdit", count);
            ui.Click("okButton");
        });
        ChooseFromNextMenu("Add Item");
        m_ui.RightClickCell("itemGrid", -1);
    }

    // Selects the items, then deletes them with one command whose question is answered yes. The
    // list must not be empty, because items[0] receives the command.
    void Delete(const Texts& items)
    {
        // The first click has no modifier and so starts a new selection; the others hold Control
        // to add to it. Naming the first item twice would start the selection over.
        for (const std::string& item : items)
            m_ui.ClickCell("itemGrid", ItemRow(item), 0, item == items[0] ? Qt::NoModifier : Qt::ControlModifier);
        Answer({true});
        ItemCommand(items[0], "Delete Item");
    }
};

} // namespace

TEST(RemainTime, FollowsTheItemsAttributes)
{
    struct Case
    {
        // The bits decide which limit is shown. 0x8 gives 60000 / 1000 - used, so 70 used gives
        // -10. 0x40 gives the lifetime less the age, 1800 - 600 = 1200 seconds. With 0x48 the
        // first wins and shows 55, while 0x80040 shows the 1200.
        std::uint64_t attribute;
        std::uint8_t kind;
        std::int32_t used;
        const char* text;
    };
    // It can be used for 60,000 units, lives for half an hour, and is ten minutes old.
    for (const Case& each : std::vector<Case>{{0, 32, 5, ""},
                                              {0x80000, 31, 0, "60000(Not use)"},
                                              {0x80000, 32, 5, "55(Using)"},
                                              {0x8, 31, 70, "-10(Using)"},
                                              {0x40, 31, 5, "1200(Not use)"},
                                              {0x80040, 31, 5, "1200(Using)"},
                                              {0x48, 31, 5, "55(Using)"}})
    {
        // The item record only points to this one, so it has to live until the text has been made.
        const ItemInfoRecord info{
            .Kind = each.kind, .LifetimeHours = 0.5, .Time = 60000, .ItemAttribute = each.attribute};
        const CharacterItemRecord item{
            .ItemInfo = &info, .UsedTime = each.used, .CreatedTime = {2010, 4, 28, 15, 0, 0}};
        EXPECT_EQ(GetRemainTimeText(item, {2010, 4, 28, 15, 10, 0}), each.text);
    }
    // An item without an item record has no limit to work from, and says so instead of leaving the
    // text empty.
    EXPECT_EQ(GetRemainTimeText({}, {}), "Unknown");
}

TEST_F(CharacterItemsTest, ListsOnlyTheShownCharactersItems)
{
    // The second statement gives the last item a number that has no item record. Its row then
    // shows no name and a remaining time of "Unknown", but is still listed.
    Sql("UPDATE td_Store SET CreatedTime = '2010-04-28 15:30:00', EffectItemNum = 7, ShapeItemNum = 8;"
        "UPDATE td_Store SET ItemStorage = 1, ItemNum = 5 WHERE UniqueNumber = 5000010103");
    OpenUserManagement();
    Search("alice");
    m_ui.Click("character1Button");
    EXPECT_THAT(Calls(), Contains("vorn_PROCEDURE_080827_0045('Aria', tinyint 0, tinyint 1)"));
    EXPECT_THAT(m_ui.Rows("itemGrid"),
                ElementsAre(Texts{"1", "5000010101", "SPI", "7000022", "", "", "0", "Not equipped", "100", "10086000",
                                  "7", "8", "", "2010-04-28 15:30:00"},
                            Texts{"2", "5000010102", "Hailstorm Mk2", "7100002", "Keen(1)", "of Dawn(5001)", "2",
                                  "Equip", "2", "1000", "7", "8", "", "2010-04-28 15:30:00"},
                            Texts{"3", "5000010103", "", "5", "Stout(4)", "", "0", "Equip", "Storage", "1", "7", "8",
                                  "Unknown", "2010-04-28 15:30:00"}));
    m_ui.RightClickCell("itemGrid", 1);
    EXPECT_THAT(Told(), ElementsAre("menu: Item Information"));

    // The call delivers its rows and fails afterwards. Neither those rows nor the ones of the
    // character shown before may stay in the grid.
    FailCall("vorn_PROCEDURE_080827_0045", Fault::FailAfterRows);
    m_ui.Click("character2Button");
    EXPECT_THAT(Told(), ElementsAre("Error"));
    EXPECT_THAT(m_ui.Rows("itemGrid"), IsEmpty());
}

TEST_F(CharacterItemsTest, AnotherCharactersListStartsAtTheLeftAndTheSameOnesStaysInPlace)
{
    OpenUserManagement();
    Search("alice");
    m_ui.Click("character1Button");
    // The window is made too narrow for all columns, or there would be nothing to scroll and the
    // comparisons below would pass without testing anything.
    m_ui.Window()->resize(m_ui.Window()->minimumSizeHint().width() + 200, m_ui.Window()->height());
    // Lets the layout settle, so that the scroll bar's range belongs to the new width.
    QCoreApplication::processEvents();
    CGridCtrl& grid = m_ui.Grid("itemGrid");
    QScrollBar& across = *grid.horizontalScrollBar();
    ASSERT_GT(across.maximum(), 0);
    // A double click on a cell that the view shows in part scrolls it into view; the last column is shown whole.
    ASSERT_GE(grid.viewport()->width(), grid.columnWidth(13));

    across.setValue(across.maximum());
    const int place = across.value();
    m_ui.Click("refreshButton");
    EXPECT_EQ(across.value(), place);
    m_ui.DoubleClickCell("itemGrid", 1, 13); // Reloads the list.
    EXPECT_EQ(across.value(), place);

    // The other character's list must not take over the place kept for the first one.
    m_ui.Click("character2Button");
    EXPECT_EQ(across.value(), 0);
    EXPECT_EQ(grid.columnAt(0), 0);
}

TEST_F(CharacterItemsTest, AddsAStackOnceAndOtherItemsOneByOne)
{
    OpenCinder();
    Add("Repair Kit Mk1 7101801", "40000");
    // The order matters: the item is looked up, the stack is inserted with its whole amount in one
    // call, and the log comes last. The item's unique number is matched by a pattern because the
    // store assigns it.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("vorn_PROCEDURE_080827_0032('Cinder', int 7101801)",
                            "vorn_admin_InsertStoreItemCountable_DB('Cinder', int 7101801, int 40000)",
                            testing::MatchesRegex("vorn_log_insert_item_trade.tinyint 42, int 104, smallint 0, "
                                                  "bigint [0-9]{10}, int 7101801, int 0, int 40000, 'admin', int 0.")));
    // The first Add put this stack in the list, so a second one is refused. The SPI is refused as
    // well, and the third item fails at its lookup; none of the three leaves a row or a log entry.
    Add("Repair Kit Mk1 7101801", "1");
    Add("SPI 7000022", "1");
    FailCall("vorn_PROCEDURE_080827_0032");
    Add("Repair Kit Mk2 7101802", "1");
    EXPECT_THAT(Told(), ElementsAre("Selected item already exists, so modify the amount.",
                                    "SPI(money) cannot be added.", "Error finding item"));

    // A count of 2 makes two rows of 1500 each, unlike the kit, whose count became the amount of a
    // single row.
    Add("Heron Rifle Mk3 7100403", "2");
    Add("Brass Finch 7230010", "1");
    EXPECT_THAT(m_ui.ColumnOf("itemGrid", 9), ElementsAre("4537500", "1000", "1", "40000", "1500", "1500", "1"));
    // Two rifles and one Brass Finch; the log entry of the kit left with TakeCalls above.
    EXPECT_THAT(Calls("vorn_log_insert_item_trade"), SizeIs(3));
    EXPECT_THAT(
        Calls("vorn_InsertStorePetItem"),
        ElementsAre("vorn_InsertStorePetItem(int 13, int 104, tinyint 0, tinyint 0, int 1, int 99, int 7230010, "
                    "smallint 0, int 0, int 0, float 0, int 0, int 0, int 1001)"));
}

TEST_F(CharacterItemsTest, ANewItemNumberOfZeroOrMinusOneIsAFailedAdd)
{
    OpenCinder();
    // With the store's highest number at -2, the next two items are numbered -1 and 0.
    Sql("DELETE FROM td_Store; INSERT INTO td_Store (UniqueNumber, Possess, ItemNum) VALUES (-2, 104, 7100002)");
    for (const char* number : {"-1", "0"})
    {
        // Two items are asked for, but the first insert already counts as failed, so only one
        // insert call follows.
        Add("Heron Rifle Mk3 7100403", "2");
        EXPECT_THAT(Told(), ElementsAre("Failed to add item")) << number;
        // TakeCalls does not return the loading of the list, so it is counted here, before the
        // record is emptied for the next round.
        EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0045"), SizeIs(1)) << "The list was not loaded again.";
        EXPECT_THAT(TakeCalls(),
                    ElementsAre("vorn_admin_InsertStoreItemCountable_DB('Cinder', int 7100403, int 1500)"));
        // The row does reach the store although the add is told as failed: -2 is followed by -1 in
        // the first round and by 0 in the second.
        EXPECT_EQ(SqlValue("SELECT max(UniqueNumber) FROM td_Store"), number);
    }
}

TEST_F(CharacterItemsTest, DeletesFromTheTopUntilAnItemMayNotGo)
{
    OpenCinder();
    // Row 0 is the heading, as items start at row 1. After this click 5000010402 is deleted before
    // 5000010401, which comes first in the freshly loaded list below.
    m_ui.ClickCell("itemGrid", 0, 2);
    Delete({"5000010401", "5000010402"});
    EXPECT_THAT(Told(), ElementsAre("Do you want to delete this item?(2EA)",
                                    "SPI(money) possessed by the character cannot be deleted."));
    // The refusal comes at the second item. The first one is already deleted and logged by then,
    // and stays so.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("vorn_DeleteStoreItem(int 13, bigint 5000010402)",
                            "vorn_PROCEDURE_080827_0034(bigint 5000010402)",
                            "vorn_log_insert_item_trade(tinyint 43, int 104, smallint 0, bigint 5000010402, "
                            "int 7100002, int 1000, int 0, 'admin', int 0)"));
    EXPECT_THAT(m_ui.ColumnOf("itemGrid", 1), ElementsAre("5000010401", "5000010403"));

    FailCall("vorn_DeleteStoreItem");
    Delete({"5000010403"});
    EXPECT_EQ(Told().back(), "Failed to delete item.");
    // The failed call is the only one: neither the second procedure nor the log may follow it.
    EXPECT_THAT(TakeCalls(), SizeIs(1));
}

TEST_F(CharacterItemsTest, ASocketItemGoesOnlyWithItsPartner)
{
    Sql(ADD_PARTNER);
    OpenCinder();
    Delete({"5000010411"});
    EXPECT_THAT(Told().back(), StartsWith("This socket item is equiped with Partner."));
    // Deleting the partner takes its socket item along, without a refusal. The log shows the
    // socket item going first.
    Delete({"5000010410"});
    EXPECT_THAT(Told(), SizeIs(1));
    EXPECT_THAT(Calls("vorn_log_insert_item_trade"), ElementsAre(HasSubstr("5000010411"), HasSubstr("5000010410")));
    EXPECT_THAT(m_ui.ColumnOf("itemGrid", 3), ElementsAre("7000022", "7100002", "7101601", "7032510", "7032500"));
}

TEST_F(CharacterItemsTest, AListThatFailedToReloadIsNotWrittenBack)
{
    OpenCinder();
    FailCall("vorn_PROCEDURE_080827_0045");
    // The command loads the list again before it opens its editor. When that fails, no editor
    // opens and nothing is written from the old rows.
    ItemCommand("5000010401", "Modify Item");
    EXPECT_THAT(Told(), ElementsAre("Error"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}
