/*
 * Checks what the event and shop windows have in common: who may change something, what the
 * right-click menu offers, what a reload sends and what happens without a database. Most cases
 * open several tools in turn through the shared m_ui and compare the messages, which differ in
 * wording from tool to tool. Reading Told() empties it, so a check sees what was said since the
 * last one.
 */
#include "tests/events/EventTest.h"

using testing::UnorderedElementsAreArray;

TEST_F(EventTest, AGamemasterMayLookButNotChange)
{
    struct Case
    {
        const char* tool;
        const char* refusal;
        Texts buttons;
        // True where the right is checked before the clicked row is looked at, so that even the
        // header in row 0 brings the refusal.
        bool refusesOnHeader;
    };
    LogIn("gm");
    for (const Case& c : std::vector<Case>{
             {"happyHourEventButton",
              "You don't have permission for this action !!",
              {"AllServerGroup reload PCbang List", "OK"},
              false},
             {"itemEventButton", "You are not have permission !!", {"OK"}, false},
             {"eventMonsterButton", "Permission denied !!", {"Reload", "OK"}, true},
         })
    {
        SCOPED_TRACE(c.tool);
        m_ui = Open(c.tool);
        EXPECT_THAT(m_ui.EnabledButtons(), UnorderedElementsAreArray(c.buttons));
        m_ui.RightClickCell("eventGrid", 1);
        EXPECT_THAT(Told(), ElementsAre(c.refusal));
        m_ui.RightClickCell("eventGrid", 0);
        EXPECT_THAT(Told(), SizeIs(c.refusesOnHeader ? 1 : 0));
    }
}

TEST_F(EventTest, TheShopsAskForNoRight)
{
    // The same gamemaster whom the event windows refuse can change both shops.
    LogIn("gm");
    m_ui = Open("cashShopButton");
    // The answer must be planned before the click, because the click on column 4 asks its question
    // at once.
    Answer({true});
    m_ui.ClickCell("currentGrid", m_ui.RowWith("currentGrid", 1, "7103201"), 4);
    m_ui.Click("updateButton");
    OnNextDialog([](Ui order) { order.Click("updateButton"); });
    m_ui.Click("realignmentButton");

    m_ui = Open("wpShopButton");
    Answer({true});
    m_ui.ClickCell("shopGrid", m_ui.RowWith("shopGrid", 1, "7101801"), 4);
    m_ui.Click("updateButton");

    // The messages of both shops are read together here, in the order of the clicks above.
    EXPECT_THAT(Told(), ElementsAre("Do you want to change this Item(7103201) ?", "Update to DB success !!",
                                    "Database is saved and reloading....!!",
                                    " Removed from the list ItemNum(7101801) ?", "Apply when the server restarts. !!",
                                    "Been successfully applied to the database.!! (Applies to restart the server)"));
    EXPECT_THAT(Calls("vorn_Update_CashShopBit"), SizeIs(1));
    EXPECT_THAT(Calls("vorn_Update_Realignment_CashShop"), Not(IsEmpty()));
    EXPECT_THAT(Calls("vorn_InsertWPShopItemList"), Contains("vorn_InsertWPShopItemList(int 7101801)"));
}

TEST_F(EventTest, ThePCBangListButtonOnlySaysSo)
{
    m_ui = Open("happyHourEventButton");
    // Opening the window loads its data, so those calls are dropped first; the button itself must
    // not call any procedure.
    ForgetCalls();
    m_ui.Click("reloadPCBangListButton");
    EXPECT_THAT(Told(), ElementsAre("Not Update Button"));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(EventTest, TheMenuOffersOnlyInsertBelowTheRows)
{
    m_ui = Open("itemEventButton");
    // Row 1 gives the full menu, the header in row 0 gives none, and -1, the space below the rows,
    // gives Insert alone: three clicks, two menus.
    for (const int row : {1, 0, -1})
        m_ui.RightClickCell("eventGrid", row);
    EXPECT_THAT(Told(), ElementsAre("menu: Insert|Update|Delete", "menu: Insert"));
}

TEST_F(EventTest, ARightClickLeavesAWideGridWhereItIsScrolled)
{
    m_ui = Open("itemEventButton");
    // Column 25 lies far enough to the right that the grid has to scroll to reach it.
    m_ui.RightClickCell("eventGrid", 1, 25);
    EXPECT_THAT(Told(), SizeIs(1));
    EXPECT_EQ(m_ui.Grid("eventGrid").GetSelectedRow(), 1);
    // Column 0 at the left edge would mean that selecting the row had scrolled the grid back.
    EXPECT_GT(m_ui.Grid("eventGrid").columnAt(0), 0);
}

TEST_F(EventTest, ARightThatWasLostMeanwhileStopsTheChange)
{
    m_ui = Open("eventMonsterButton");
    Command(1, "Modify EventMonster", [this](Ui editor) {
        // The menu and the editor were opened with the right still held. It goes while the editor
        // is open, so OK has to check again; the Add button then brings the second refusal.
        LogIn("gm");
        PressOk(editor);
    });
    m_ui.Click("addButton");
    EXPECT_THAT(Told(), ElementsAre("Permission denied !!", "Permission denied !!"));
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0052"), IsEmpty());
}

TEST_F(EventTest, EachReloadButtonReachesThePreServer)
{
    struct Case
    {
        const char* tool;
        MessageType type;
        Texts sent;
    };
    // A link that breaks ends the program, and Disconnect takes the rights, which the buttons check first: with
    // neither can a reload meet a connection that is down.
    for (const Case& c : std::vector<Case>{
             {"happyHourEventButton", T_PA_ADMIN_RELOAD_HAPPYEV, {"All ServerGroup reload HappyHourEvent !!"}},
             {"itemEventButton", T_PA_ADMIN_RELOAD_ITEMEV, {}},
             {"monthlyArmorButton", T_PA_ADMIN_RELOAD_ITEMEV, {" Has been applied !!"}},
         })
    {
        SCOPED_TRACE(c.tool);
        LogIn();
        m_ui = Open(c.tool);
        ForgetCalls();
        m_ui.Click("reloadButton");
        // The item event window reloads without a word, hence its empty list.
        EXPECT_EQ(Told(), c.sent);
        EXPECT_THAT(WaitForMessage(c.type), SizeIs(2));
    }
}

TEST_F(EventTest, OnlyTheMonsterWindowOpensWithoutItsDatabase)
{
    // A reference, so the wrong password lands in the settings that the windows connect with.
    DatabaseAddress& database = m_settings.deployment.serverGroups[0].database;
    database.password = "wrong";
    const std::string where = Format("vorn2_db_1(127.0.0.1:%d)", database.port);
    for (const auto& [tool, told] : std::map<std::string, std::string>{
             {"happyHourEventButton", "Cannot connect to the database."},
             {"itemEventButton", "Cannot connect to the database."},
             {"eventMonsterButton", "Database " + where + "cannot be connected."},
             {"monthlyArmorButton", "Can not connect DBServer<" + where + "> !!"},
             {"cashShopButton", "Can not connect DBServer<" + where + "> !!"},
             {"wpShopButton", "Can not connect DBServer<" + where + "> !!"},
         })
    {
        // The monster window reports the failed connection like the others but opens all the same;
        // the tool's name is added because the loop has no trace.
        EXPECT_EQ(Open(tool.c_str()).IsOpen(), tool == "eventMonsterButton") << tool;
        EXPECT_THAT(Told(), ElementsAre(told));
    }
}
