/*
 * Drives the item event window and its editor and compares the messages, the procedure calls and
 * the rows left in the database. Command picks a grid row and a button and hands the editor to a
 * lambda; a row of -1 means no row, as for an insert. An event's sub conditions are stored by a
 * second procedure that needs the event's key, so the event itself has to be stored first. Opening
 * the window again reloads the stored events.
 */
#include "tests/events/EventTest.h"

namespace
{

class ItemEventTest : public EventTest
{
protected:
    void OpenItemEvents() { m_ui = Open("itemEventButton"); }

    // Just enough for an insert to be accepted: an end after the start, an existing item and a
    // count. Everything else keeps the editor's initial values.
    static void FillInTheLeast(Ui editor)
    {
        editor.SetTime("periodEnd", {2090, 1, 1});
        TypeAll(editor, {{"itemNumEdit", "7101801"}, {"countEdit", "1"}});
    }

    void InsertCoupon(const char* type)
    {
        Command(-1, "Insert", [type](Ui editor) {
            FillInTheLeast(editor);
            editor.Choose("typeGroup", type);
            PressOk(editor);
        });
    }

    /// The rare codes of the first event, after an update in which the operator does `edit`.
    Texts RareCodesAfter(const std::function<void(Ui)>& edit)
    {
        Command(1, "Update", [&](Ui editor) {
            edit(editor);
            PressOk(editor);
        });
        // Read from the table and not from the editor, so each call also starts from what the
        // previous one stored.
        return Sql("SELECT Prefix, Suffix FROM ti_ItemEvent").at(0);
    }
};

} // namespace

TEST_F(ItemEventTest, AnEventIsStoredAndComesBackEqual)
{
    OpenItemEvents();
    Command(-1, "Insert", [](Ui editor) {
        // Each of these types enables one field, so the test passes through them to fill in all
        // three before it settles on Once. The values stay and are sent, though Once does not use
        // them.
        editor.Choose("typeGroup", "At Time");
        editor.SetTime("giveAt", {0, 0, 0, 21, 22, 23});
        editor.Choose("typeGroup", "LevelUp");
        editor.Type("levelEdit", "200");
        editor.Choose("typeGroup", "LoginEvent");
        editor.Type("checkNumberEdit", "17");
        editor.Choose("typeGroup", "Once");
        editor.Choose("influenceGroup", "Oswyn");
        editor.Choose("identityGroup", "Check with UniqueNumber");
        for (const char* box : {"lastGameEndCheck", "fixedPeriodCheck", "requiredItemCheck", "playTimeCheck",
                                "gearMCheck", "pcBangCheck", "newMemberCheck"})
            editor.Click(box);
        editor.SetTime("lastGameEnd", {2029, 3, 4, 5, 6, 7});
        editor.SetTime("periodEnd", {2031, 8, 9, 10, 11, 12});
        TypeAll(editor, {{"fixedDaysEdit", "14"},
                         {"requiredItemEdit", "7101901"},
                         {"requiredCountEdit", "6"},
                         {"playTimeEdit", "45"},
                         {"minLevelEdit", "20"},
                         {"maxLevelEdit", "80"},
                         {"itemNumEdit", "7100901"},
                         {"countEdit", "8"}});
        // Chosen after the item number was typed, because the entries offered depend on the item.
        editor.Choose("prefixChoice", editor.Entries("prefixChoice").at(1));
        editor.Choose("suffixChoice", editor.Entries("suffixChoice").at(2));
        // Return has to confirm the editor just as the OK button does.
        editor.PressKey(Qt::Key_Return);
    });
    // The membership and the last game end, which the insert leaves unset, are set by the update. The update takes
    // the key after the last game end.
    const auto head = [](const std::string& memberShip, const std::string& useLastGameEnd, const std::string& key) {
        // 65295 is 0xFF0F: the click on gearMCheck cleared the second group of four bits and left
        // the other gears. The period keeps its seconds, while the time to give the item loses
        // them and is sent on 1899-12-30, day zero of OLE dates.
        return "(int 1, int 1, tinyint 4, int 7100901, int 8, '20300531 09:41:27.000', '20310809 10:11:12.000', bit " +
               memberShip + ", tinyint 200, bit 1, int 65295, int 3, int 5004, int " + useLastGameEnd +
               ", '20290304 05:06:07.000', " + key + "int 2, int 20, int 80, int 17, ";
    };
    // Key and flag, then pairs of type and value: 1 is play time, 2 the required item and 3 its
    // count. Insert and update both send it, hence the two equal calls expected further down.
    const std::string conditions = "vorn_InsertItemEventSubType(int 2, bit 1, smallint 1, int 45, smallint 2, "
                                   "int 7101901, smallint 3, int 6)";
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0266"), ElementsAre("vorn_PROCEDURE_080827_0266" + head("0", "0", "") +
                                                                 "int 1, int 14, '18991230 21:22:00.000', int 0)"));

    // The editor is not used to set this, so the update has to carry the stored 33 along instead
    // of resetting it to 0.
    Sql("UPDATE ti_ItemEvent SET ChannelingServerID = 33");
    OpenItemEvents();
    EXPECT_THAT(m_ui.Rows("eventGrid").at(1),
                ElementsAre("2", "ONCE", "PlayTime (45)", "ReqItem (7101901)", "ReqCount (6)", "TRUE", "FALSE", "TRUE",
                            "Oswyn", "[7100901]  Kestrel Missile Mk1", "8", "2030-05-31 09:41:27",
                            "2031-08-09 10:11:12", "200", "B A I Gear", "[3]  Heavy", "[5004]  of Echoes", "FALSE",
                            "2029-03-04 05:06:07", "TRUE", "14", "2", "20", "80", "17", "21:22:00"));
    Command(2, "Update", [](Ui editor) {
        for (const char* box : {"memberShipCheck", "lastGameEndCheck"})
            editor.Click(box);
        PressOk(editor);
    });
    // Last game end and fixed period are never both on. The insert ticked the fixed period last
    // and sent 0 for the one, 1 and 14 days for the other; ticking the last game end here sends 1,
    // and 0 with 0 days.
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0268"),
                ElementsAre("vorn_PROCEDURE_080827_0268" + head("1", "1", "int 2, ") +
                            "int 0, int 0, '18991230 21:22:00.000', int 33)"));
    EXPECT_THAT(Calls("vorn_InsertItemEventSubType"), ElementsAre(conditions, conditions));
    OpenItemEvents();
    const Texts row = m_ui.Rows("eventGrid").at(1);
    EXPECT_THAT((Texts{row[6], row[17], row[19], row[20]}), ElementsAre("TRUE", "TRUE", "FALSE", "0"));

    Command(2, "Delete");
    EXPECT_THAT(m_ui.ColumnOf("eventGrid", 0), ElementsAre("1"));
}

TEST_F(ItemEventTest, TheTypeDecidesWhatCanBeSet)
{
    OpenItemEvents();
    Command(1, "Update", [](Ui editor) {
        const auto enabledFor = [&](const char* type) {
            editor.Choose("typeGroup", type);
            Texts enabled;
            for (const char* name : {"levelEdit", "checkNumberEdit", "fixedDaysEdit", "giveAt", "playTimeEdit",
                                     "gearBCheck", "channelingCheck"})
                if (editor.IsEnabled(name))
                    enabled.push_back(name);
            // "Level :", "Check Number :" and "Time :" grey with their fields.
            for (const char* name : {"levelEdit", "checkNumberEdit", "giveAt"})
            {
                // A label is tied to its field by Qt's buddy link, so it is found through the
                // field and not by its text.
                const QList<QLabel*> labels = editor.Window()->findChildren<QLabel*>();
                const auto label = std::ranges::find(labels, &editor.Find(name), &QLabel::buddy);
                EXPECT_TRUE(label != labels.end() && (*label)->isEnabled() == editor.IsEnabled(name))
                    << type << " " << name;
            }
            return enabled;
        };
        EXPECT_THAT(enabledFor("Once"), ElementsAre("fixedDaysEdit", "playTimeEdit", "gearBCheck"));
        EXPECT_THAT(enabledFor("At Time"), ElementsAre("giveAt"));
        EXPECT_THAT(enabledFor("LoginEvent"), ElementsAre("checkNumberEdit", "gearBCheck"));
        EXPECT_THAT(enabledFor("LevelUp"), ElementsAre("levelEdit", "gearBCheck"));
        PressOk(editor);
    });
    // An update without conditions still makes this call, with the flag at 0 and empty pairs.
    EXPECT_THAT(Calls("vorn_InsertItemEventSubType"),
                ElementsAre("vorn_InsertItemEventSubType(int 1, bit 0, smallint 0, int 0, smallint 0, int 0, "
                            "smallint 0, int 0)"));
}

TEST_F(ItemEventTest, TheEditorStaysOpenUntilItsInputWillDo)
{
    Sql("UPDATE ti_ItemEvent SET ItemEventType = 12, LastGameEndDate = NULL");
    OpenItemEvents();
    Command(1, "Update", [this](Ui editor) {
        PressOk(editor);
        editor.Choose("typeGroup", "Daily");
        editor.Type("itemNumEdit", "42");
        PressOk(editor);
        editor.Type("itemNumEdit", "7101801");
        FailCall("vorn_PROCEDURE_080827_0049");
        PressOk(editor);
        PressOk(editor);
    });
    // One OK after another: type 12 is unknown; item 42 is not found, told by the lookup and then
    // by the rule; the lookup for 7101801 fails once, which also counts as not found; the fourth
    // OK succeeds. The editor must stay open through the first three.
    EXPECT_THAT(Told(), ElementsAre("ItemEventType error !!", "NO FIND ITEM", "Can't find ItemNum from ti_Item !!",
                                    "ERROR", "Can't find ItemNum from ti_Item !!"));
    EXPECT_EQ(SqlValue("SELECT ItemNum FROM ti_ItemEvent"), "7101801");
}

TEST_F(ItemEventTest, RareOptionsFollowTheItemAndAStoredOneIsKept)
{
    Sql("UPDATE ti_ItemEvent SET Prefix = 4321");
    OpenItemEvents();
    // 4321 is in no list of options. Passing over an item that takes no rare options and coming
    // back must not lose it, nor the suffix.
    EXPECT_THAT(RareCodesAfter([](Ui editor) {
                    editor.Type("itemNumEdit", "7101801");
                    EXPECT_FALSE(editor.IsEnabled("prefixChoice"));
                    editor.Type("itemNumEdit", "7100001");
                }),
                ElementsAre("4321", "5001"));

    // With the options not loaded, the stored codes can't be matched to any entry, and an
    // untouched save must still send them back.
    FailCall("vorn_PROCEDURE_080827_0059");
    EXPECT_THAT(RareCodesAfter([](Ui) {}), ElementsAre("4321", "5001"));
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CSetItemEv::OnInitDialog)"));

    // Another weapon of the same kind: the suffix fits it, and of the prefix nobody knows.
    EXPECT_THAT(RareCodesAfter([](Ui editor) { editor.Type("itemNumEdit", "7100002"); }), ElementsAre("0", "5001"));

    // While a number is being typed it matches no item for a moment, as 710000 does here. The
    // operator's choices have to outlast that and apply to 7100003, which they fit.
    EXPECT_THAT(RareCodesAfter([](Ui editor) {
                    editor.Choose("prefixChoice", editor.Entries("prefixChoice").at(2));
                    editor.Choose("suffixChoice", "(Do not exist)");
                    editor.Type("itemNumEdit", "710000");
                    editor.Type("itemNumEdit", "7100003");
                }),
                ElementsAre("2", "0"));
    // An item of another kind: the prefix 2 stored just before does not fit it and is dropped.
    EXPECT_THAT(RareCodesAfter([](Ui editor) { editor.Type("itemNumEdit", "7101601"); }), ElementsAre("0", "0"));
}

TEST_F(ItemEventTest, ThereIsOnlyOneCouponEvent)
{
    OpenItemEvents();
    InsertCoupon("Coupon Once");
    // An insert without conditions makes no such call, unlike an update.
    EXPECT_THAT(Calls("vorn_InsertItemEventSubType"), IsEmpty());
    Command(2, "Update", PressOk);
    // The first number is the event that does not count as a rival: 0 for a new event, its own key
    // for an update, so that the coupon event can itself be saved again. 5 and 6 are the two
    // coupon types, which share the limit.
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0030"), ElementsAre("vorn_PROCEDURE_080827_0030(int 0, int 5, int 6)",
                                                                 "vorn_PROCEDURE_080827_0030(int 2, int 5, int 6)"));
    InsertCoupon("Coupon Daily");
    // Turning an ordinary event into a coupon has to be refused just like inserting a second one.
    Command(1, "Update", [](Ui editor) {
        editor.Choose("typeGroup", "Coupon Daily");
        PressOk(editor);
    });
    EXPECT_THAT(Told(), ElementsAre("ItemEvent insert error !!, You can't make more coupon event.",
                                    "ItemEvent update error !!, You can't make more coupon event."));
    EXPECT_THAT(Sql("SELECT ItemEventType FROM ti_ItemEvent"), ElementsAre(Texts{"2"}, Texts{"5"}));
}

TEST_F(ItemEventTest, AnEventThatEndedOrDidNotLoadWholeIsNotUpdated)
{
    Sql("INSERT INTO ti_ItemEvent (ItemEventType, EndTime) VALUES (1, '2030-05-31 09:41:27'), (1, '2030-05-31 "
        "09:41:28')");
    FailCall("vorn_GetItemEventSubType");
    OpenItemEvents();
    // The fault hits the first event only, so its conditions are marked as not loaded, which
    // differs from having none. Updating it would replace conditions that nobody has seen.
    EXPECT_THAT(m_ui.ColumnOf("eventGrid", 2), ElementsAre("(not loaded)", "Empty (0)", "Empty (0)"));
    for (const int row : {1, 2, 3})
        Command(row, "Update");
    // The clock stands at 09:41:27. The second event ends in that very second and counts as over;
    // the third ends one second later, so its editor opens, which is the last entry.
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CDVItemEventDlg::LoadItemEvents)",
                                    "SubTypeInfo of this event is not loaded, please reopen the tool !!",
                                    "Current events have already been shut down. Please add the new event",
                                    "dialog: SET ITEM EVENT"));
}

TEST_F(ItemEventTest, SubConditionsWithoutAKeyAreReported)
{
    OpenItemEvents();
    // RAISE(IGNORE) makes SQLite skip the row without an error. The insert seems to work but
    // yields no key, so there is nothing to attach the conditions to.
    Sql("CREATE TRIGGER Swallow BEFORE INSERT ON ti_ItemEvent BEGIN SELECT RAISE(IGNORE); END");
    Command(-1, "Insert", [](Ui editor) {
        FillInTheLeast(editor);
        editor.Check("playTimeCheck");
        editor.Type("playTimeEdit", "5");
        PressOk(editor);
    });
    EXPECT_THAT(Told(), ElementsAre("ItemEvent insert error _ SubTypeInfo !!"));
    EXPECT_THAT(Calls("vorn_InsertItemEventSubType"), IsEmpty());
}

TEST_F(ItemEventTest, ResetsTheLuckyMachinesOfTheChosenGroups)
{
    const std::string question = "FieldServer must be shutdown if you want to initialize LuckyMachine.";
    const auto reset = [this](bool answer) {
        Answer({answer});
        m_ui.Click("luckyMachineButton");
        return SqlValue("SELECT group_concat(DropCount) FROM td_LuckyItemDropCount");
    };
    OpenItemEvents();
    // No group is chosen yet: the question is asked and answered first, and only then is the
    // missing group refused.
    EXPECT_EQ(reset(true), "14,9");
    EXPECT_THAT(Told(), ElementsAre(question, "ServerGroupID Error!!"));

    m_ui.Choose("serverGroupChoice", "10062");
    EXPECT_EQ(reset(false), "14,9");
    // Only the second counter belongs to group 10062; the first must keep its 14.
    EXPECT_EQ(reset(true), "14,0");
    m_ui.Choose("serverGroupChoice", "All ServerGroup");
    EXPECT_EQ(reset(true), "0,0");
    EXPECT_EQ(Told(), Texts(3, question));

    // All groups are still chosen, so the next reset goes through this procedure, and its failure
    // must be reported.
    FailCall("vorn_Update_LuckyItem_DropCount_AllReset_ByAdminTool");
    reset(true);
    EXPECT_THAT(Told(), ElementsAre(question, StartsWith("DB Execute Error !!")));
}

TEST_F(ItemEventTest, NullDatesSurviveAnUntouchedUpdate)
{
    // The date fields have to display something for a missing date, but what they display must not
    // be stored. The last game end is even switched on here without a date, and must stay so.
    Sql("UPDATE ti_ItemEvent SET ItemEventType = 1, UseLastGameEndDate = 1, LastGameEndDate = NULL, StartTime = NULL, "
        "GiveItemAtTime = NULL");
    OpenItemEvents();
    Command(1, "Update", [](Ui editor) { PressOk(editor); });
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_THAT(Sql("SELECT UseLastGameEndDate, LastGameEndDate, StartTime, GiveItemAtTime FROM ti_ItemEvent"),
                ElementsAre(ElementsAre("1", "NULL", "NULL", "NULL")));
}
