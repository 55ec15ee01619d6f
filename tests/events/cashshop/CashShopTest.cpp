/*
 * Drives the cash shop window and its order dialog through their controls and checks the messages
 * and the database calls that come out. The fixture keeps the open window in m_ui, so OpenShop has
 * to run before the other helpers, and running it again shows what was really stored. A confirmed
 * click in currentGrid puts the item into changedGrid, and the update button then sends that list
 * row by row.
 */
#include "tests/events/EventTest.h"

namespace
{

constexpr int RECOMMENDED = 3, NEW = 4, LIMITED = 5;

class CashShopTest : public EventTest
{
protected:
    void OpenShop() { m_ui = Open("cashShopButton"); }

    // Answer has to come before the click, because the question is asked while the click is being
    // handled.
    void Mark(const std::string& itemNum, int column, bool answer = true)
    {
        Answer({answer});
        m_ui.ClickCell("currentGrid", m_ui.RowWith("currentGrid", 1, itemNum), column);
        EXPECT_THAT(Told(), ElementsAre("Do you want to change this Item(" + itemNum + ") ?"));
    }

    /// Each row as "<item> <Recommand><NEW> <limited edition>".
    Texts Shown(const char* name)
    {
        CGridCtrl& grid = m_ui.Grid(name);
        Texts rows;
        for (int row = 1; row < grid.GetRowCount(); ++row)
            rows.push_back(Format("%s %d%d %s", grid.GetItemText(row, 1), grid.GetCell(row, RECOMMENDED)->GetImage(),
                                  grid.GetCell(row, NEW)->GetImage(), grid.GetItemText(row, LIMITED)));
        return rows;
    }

    void Realign(std::function<void(Ui)> work)
    {
        OpenShop();
        OnNextDialog(std::move(work));
        m_ui.Click("realignmentButton");
    }
};

} // namespace

TEST_F(CashShopTest, StoresTheChangedItemsAndKeepsTheirOtherBits)
{
    OpenShop();
    m_ui.Click("updateButton");
    Mark("7103501", NEW);
    Mark("7103201", LIMITED);
    // Row 1 is 7103201 although it was marked second: the list keeps the shop's order, not the
    // order of the clicks.
    ASSERT_TRUE(m_ui.EditCell("changedGrid", 1, LIMITED, "250"));
    EXPECT_FALSE(m_ui.EditCell("changedGrid", 1, 1, "7103401"));
    Mark("7103101", RECOMMENDED);
    m_ui.ClickCell("changedGrid", 3, RECOMMENDED);
    EXPECT_THAT(Shown("changedGrid"), ElementsAre("7103201 11 250", "7103101 10 -1", "7103501 01 -1"));

    m_ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre("Update to DB success !!"));
    // Recommended is bit 16 and new is bit 32. 7103201 has both, 16 + 32 = 48; 7103101 sends 16 +
    // 2 = 18 and 7103501 sends 32 + 1 = 33, where the 2 and the 1 are stored bits that must
    // survive.
    EXPECT_THAT(Calls("vorn_Update_CashShopBit"),
                ElementsAre("vorn_Update_CashShopBit(int 7103201, tinyint 48, int 250)",
                            "vorn_Update_CashShopBit(int 7103101, tinyint 18, int -1)",
                            "vorn_Update_CashShopBit(int 7103501, tinyint 33, int -1)"));
    EXPECT_THAT(Shown("changedGrid"), IsEmpty());
    OpenShop();
    EXPECT_THAT(Shown("currentGrid"),
                ElementsAre("7103201 11 250", "7103101 10 -1", "7103501 01 -1", "7320001 00 -1", "7103401 10 -1"));
}

TEST_F(CashShopTest, WhatIsDeclinedRefusedOrTakenBackChangesNothing)
{
    Sql("INSERT INTO ti_CashShop VALUES (42, 60, 0, NULL, 0)");
    OpenShop();
    const Texts before = Shown("currentGrid");
    Mark("7103101", RECOMMENDED, false);
    EXPECT_EQ(Shown("currentGrid"), before);
    // Row 4 is the color item 7320001, row 6 is item 42 from the insert above and row 0 is the
    // header. All three are refused before the question, so no answer is prepared.
    for (const int row : {4, 6, 0})
        m_ui.ClickCell("currentGrid", row, NEW);
    EXPECT_THAT(Told(), ElementsAre("You can't set Color Item to Recommand and New !!",
                                    "Can't find this Item from ITEM List!!", "Can't find this Item from Shop List!!"));

    Mark("7103201", NEW);
    // This is 2^32 + 1, which would become a harmless looking 1 if it were cut to 32 bits. The
    // cell takes the text; the refusal comes with the update, before any call.
    ASSERT_TRUE(m_ui.EditCell("changedGrid", 1, LIMITED, "4294967297"));
    m_ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre("Limited Edition error !! ItemNum(7103201)"));
    m_ui.Click("deleteButton");
    EXPECT_EQ(Shown("currentGrid"), before);
    EXPECT_THAT(Calls("vorn_Update_CashShopBit"), IsEmpty());
}

TEST_F(CashShopTest, AChangeThatWasNotStoredStaysForAnotherTry)
{
    OpenShop();
    Mark("7103201", NEW);
    Mark("7103101", NEW);
    ASSERT_TRUE(m_ui.EditCell("changedGrid", 1, LIMITED, "7"));
    // A fault hits one call only: the first item fails, the second is stored and leaves the list.
    // The reload fails as well, so the list must not depend on it to keep the failed item and its
    // 7.
    FailCall("vorn_Update_CashShopBit");
    FailCall("vorn_Load_CashShopBit");
    m_ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre("DBQueryUpdateCashItem error !! ItemNum(7103201)", "DBQueryLoadCashItem error !!"));
    EXPECT_THAT(Shown("changedGrid"), ElementsAre("7103201 10 7"));

    m_ui.Click("updateButton");
    EXPECT_THAT(Told(), ElementsAre("Update to DB success !!"));
    EXPECT_THAT(Shown("currentGrid"), testing::IsSupersetOf({"7103201 10 7", "7103101 01 -1"}));
}

TEST_F(CashShopTest, RecommendedItemsMoveEvenWhenTheirOrdersAreEqual)
{
    Sql("UPDATE ti_CashShop SET RecommendOrder = 9 WHERE ItemNum <> 7103201");
    Realign([this](Ui order) {
        order.Click("upButton");
        order.ClickCell("orderGrid", 3);
        // Row 3 is selected. Down is refused at the end, two ups carry the row to the top with the
        // selection following it, and the third up is refused. The earlier up, with no row
        // selected, tells nothing.
        for (const char* button : {"downButton", "upButton", "upButton", "upButton"})
            order.Click(button);
        EXPECT_THAT(Told(), ElementsAre("The last row!!", "The first row!!"));
        // The column shows the stored order plus one, so 9 reads as 10. Moved rows keep their old
        // numbers until the save renumbers them by position, from 0 in the database.
        EXPECT_THAT(order.ColumnOf("orderGrid", 6), ElementsAre("10", "3", "10"));

        order.Click("updateButton");
        EXPECT_THAT(Told(), ElementsAre("Database is saved and reloading....!!"));
        EXPECT_THAT(order.ColumnOf("orderGrid", 6), ElementsAre("1", "2", "3"));
    });
    EXPECT_THAT(Calls("vorn_Update_Realignment_CashShop"),
                ElementsAre("vorn_Update_Realignment_CashShop(int 7103501, tinyint 0)",
                            "vorn_Update_Realignment_CashShop(int 7103201, tinyint 1)",
                            "vorn_Update_Realignment_CashShop(int 7103401, tinyint 2)"));
}

TEST_F(CashShopTest, AnOrderThatDoesNotFitItsByteFails)
{
    // With the three items already recommended this makes 257 rows, numbered 0 to 256. A tinyint
    // ends at 255, so 256 calls go out and the last row, item 254, is refused without one.
    Sql("WITH RECURSIVE item(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM item WHERE n < 254) "
        "INSERT INTO ti_CashShop SELECT n, 0, 16, NULL, 200 FROM item");
    Realign([](Ui order) { order.Click("updateButton"); });
    EXPECT_THAT(Told(), ElementsAre("DBQueryUpdateRealignmentCashItem error !! ItemNum(254)"));
    EXPECT_THAT(Calls("vorn_Update_Realignment_CashShop"), SizeIs(256));
}
