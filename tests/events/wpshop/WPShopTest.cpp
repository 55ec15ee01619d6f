/*
 * Tests the WP shop window, where a click on a tick asks whether to hide or show an item and the
 * update button rewrites the stored list of hidden items. The update deletes the list, inserts the
 * hidden items one by one and loads it again, so the ticks afterwards reflect the database.
 */
#include "tests/events/EventTest.h"

namespace
{

constexpr int IS_SHOW_ITEM = 4;
constexpr const char* RESTART = "Apply when the server restarts. !!";

class WPShopTest : public EventTest
{
protected:
    void OpenShop() { m_ui = Open("wpShopButton"); }

    void Flip(int row, bool answer = true)
    {
        Answer({answer});
        m_ui.ClickCell("shopGrid", row, IS_SHOW_ITEM);
    }

    // Gives one digit per item from top to bottom, 1 for shown and 0 for hidden. Row 0 is the
    // header and is skipped.
    std::string Ticks()
    {
        std::string ticks;
        CGridCtrl& grid = m_ui.Grid("shopGrid");
        for (int row = 1; row < grid.GetRowCount(); ++row)
            ticks += std::to_string(grid.GetCell(row, IS_SHOW_ITEM)->GetImage());
        return ticks;
    }
};

} // namespace

TEST_F(WPShopTest, RewritesTheListOfHiddenItems)
{
    Sql("INSERT INTO ti_WPShop VALUES (42, 7)");
    OpenShop();
    EXPECT_THAT(m_ui.Rows("shopGrid").at(1), ElementsAre("2", "7101801", "Repair Kit Mk1", "120", ""));
    EXPECT_EQ(Ticks(), "1101");
    // Column 3 holds no tick, so this click must not ask anything: the three questions below
    // belong to the flips.
    m_ui.ClickCell("shopGrid", 1, 3);
    Flip(1);
    Flip(2, false);
    Flip(3);
    EXPECT_THAT(Told(), ElementsAre(" Removed from the list ItemNum(42) ?", " Removed from the list ItemNum(7101801) ?",
                                    " Added to the list ItemNum(7102101) ?"));

    ForgetCalls();
    m_ui.Click("updateButton");
    EXPECT_THAT(Told(),
                ElementsAre(RESTART, "Been successfully applied to the database.!! (Applies to restart the server)"));
    EXPECT_THAT(Calls(), ElementsAre("vorn_DeleteWPShopItemList()", "vorn_InsertWPShopItemList(int 42)",
                                     "vorn_LoadWPShopItemList()"));
    OpenShop();
    // Item 42 in row 1 is now hidden, row 2 kept its tick because the answer was no, and row 3 is
    // shown again: 1101 became 0111.
    EXPECT_EQ(Ticks(), "0111");
}

TEST_F(WPShopTest, AFailedWriteIsReportedAndTheGridShowsWhatIsStored)
{
    // Row 2 starts hidden and Flip(3) hides row 3 too. If the delete fails, the old list stands:
    // 101. If the first insert fails, row 2 is lost from the list while row 3 is still written:
    // 110.
    for (const auto& [procedure, told, ticks] : std::vector<std::array<const char*, 3>>{
             {"vorn_DeleteWPShopItemList", "DBQueryUpdateWPShopList Delete error !!", "101"},
             {"vorn_InsertWPShopItemList", "DBQueryUpdateWPShopList insert error !!", "110"},
         })
    {
        OpenShop();
        Flip(3);
        Told();
        FailCall(procedure);
        m_ui.Click("updateButton");
        EXPECT_THAT(Told(), ElementsAre(RESTART, told));
        EXPECT_EQ(Ticks(), ticks);
    }
}

TEST_F(WPShopTest, AListThatLoadedHalfwayIsNeverWrittenBack)
{
    FailCall("vorn_LoadWPShopItemList", Fault::FailAfterRows);
    OpenShop();
    m_ui.Click("updateButton");
    // The two equal messages cover the opening and the click on update.
    EXPECT_EQ(Told(), Texts(2, "DBQueryLoadWPShopList error !!"));
    EXPECT_EQ(Ticks(), "");
    EXPECT_EQ(SqlValue("SELECT ItemNum FROM td_WPShopHiddenItem"), "7102101");
}

TEST_F(WPShopTest, AClickKeepsTheScrollPosition)
{
    Sql("INSERT INTO ti_WPShop SELECT ItemNum, 1 FROM ti_Item WHERE Kind < 18");
    // Shifting the numbers by 50 adds a second set of items, to make the list long enough for row
    // 80.
    Sql("INSERT INTO ti_WPShop SELECT ItemNum + 50, 1 FROM ti_Item WHERE Kind < 18");
    OpenShop();
    CGridCtrl& grid = m_ui.Grid("shopGrid");
    grid.EnsureVisible(80, 0);
    const int top = grid.rowAt(0);
    // An unscrolled grid would pass the last check without proving anything.
    ASSERT_GT(top, 0);
    Flip(80);
    Told();
    // Scrolling that was put off until the event loop runs has to happen before the comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.rowAt(0), top);
}
