/*
 * Works the item editor on the items of a character: prefix, suffix, look, effect and the enchant
 * cards. Modify registers a script for the dialog, presses OK after it and opens the dialog from
 * the item's menu; AddCards and RemoveCards are built on it. Cards add up from one save to the
 * next, so the order of the steps within a test matters. The weapon starts with two cards, which
 * the totals in the log build on.
 */
#include "tests/accounts/EditorTest.h"

namespace
{

constexpr const char* WEAPON = "5000010402";
constexpr const char* NORMAL_CARD = "Max Attack Card(7102102)    [DES_MAXATTACK_01(0.02)]";
constexpr const char* HYPER_CARD = "Hyper Attack Card(7102107)    [DES_MAXATTACK_01(0.05)]";

class ItemEditorTest : public EditorTest
{
protected:
    void Modify(const char* item, const std::function<void(Ui)>& script)
    {
        OnNextDialog([=](Ui ui) {
            script(ui);
            ui.Click("okButton");
        });
        ItemCommand(item, "Modify Item");
    }

    void AddCards(const char* card, const char* count)
    {
        Modify(WEAPON, [=](Ui ui) {
            ui.Choose("addList", card);
            ui.Type("addCountEdit", count);
        });
    }

    // Takes the card by its place in the list as it stands when the dialog is open, because the
    // entries change with each save. An entry that does not exist makes at() throw.
    void RemoveCards(int entry, const char* count)
    {
        Modify(WEAPON, [=](Ui ui) {
            ui.Choose("removeList", ui.Entries("removeList").at(entry));
            ui.Type("removeCountEdit", count);
        });
    }

    /// Each row as "type: card, change, result".
    Texts TakeLog()
    {
        Texts rows;
        for (const sandbox::Journal::Call& call : m_sandbox.GetJournal().Calls())
            if (call.procedure == "vorn_log_insert_item_Enchant_Change_By_Admin")
            {
                // Splits the call at its spaces, so the values stand at the odd places behind
                // their types. Place 1 is the type of the log row, 9 the card, 11 the change and
                // 13 the result. Adding one card to the first two gives "71: 7102102, 1, 3".
                const QStringList parts = QString::fromStdString(call.Text()).remove(',').split(' ');
                rows.push_back(QString("%1: %2, %3, %4").arg(parts[1], parts[9], parts[11], parts[13]).toStdString());
            }
        ForgetCalls();
        return rows;
    }
};

} // namespace

TEST_F(ItemEditorTest, OffersWhatFitsAndStoresTheChoice)
{
    OpenCinder();
    Modify(WEAPON, [](Ui ui) {
        EXPECT_FALSE(ui.IsEnabled("countEdit"));
        EXPECT_THAT(ui.Text("prefixList"), StartsWith("Keen(1)"));
        EXPECT_THAT(ui.Entries("addList"),
                    ElementsAre("(Do not exist)", StartsWith("Min Attack Card"), NORMAL_CARD, HYPER_CARD));
        EXPECT_THAT(ui.Entries("enchantList"), Contains("[02:L] Min Attack Card(7102101)"));
        EXPECT_THAT(ui.Entries("shapeList"), Not(Contains(HasSubstr("Bastion"))));
        ui.Choose("prefixList", "(Do not exist)");
        ui.Choose("suffixList", ui.Entries("suffixList").back());
        ui.Choose("shapeList", "7040001 (Heron Skin)");
        ui.Choose("effectList", "7041002 (Ember Trail)");
        ui.Choose("addList", NORMAL_CARD);
    });
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(
            "vorn_GetEnchantBYItemUID(bigint 5000010402)",
            "vorn_PROCEDURE_080827_0035(bigint 5000010402, int 1000, int 7041002, int 0, int 5004, int 7100403)",
            "vorn_PROCEDURE_080827_0036(bigint 5000010402, int 7100002, int 7102102)",
            "vorn_log_insert_item_Enchant_Change_By_Admin(tinyint 71, int 104, bigint 5000010402, int 7100002, "
            "int 7102102, int 1, int 3, 'admin')"));

    // Reopens the dialog to see the stored look again. Choosing "Delete" then stores 0 for it and
    // must leave the effect alone.
    Modify(WEAPON, [](Ui ui) {
        EXPECT_EQ(ui.Text("shapeList"), "7040001 (Heron Skin)");
        ui.Choose("shapeList", "Delete");
    });
    EXPECT_THAT(Sql("SELECT ShapeItemNum, EffectItemNum FROM td_Store WHERE UniqueNumber = 5000010402"),
                ElementsAre(Texts{"0", "7041002"}));
}

TEST_F(ItemEditorTest, AnUntouchedSaveKeepsWhatNoListOffers)
{
    // A prefix and a look that the lists do not offer, which an untouched save must not replace.
    Sql("UPDATE td_Store SET PrefixCodeNum = 77, SuffixCodeNum = 5003, ShapeItemNum = 8 WHERE UniqueNumber = "
        "5000010402");
    const TextRows before = Sql("SELECT * FROM td_Store");
    OpenCinder();
    Modify(WEAPON, [](Ui) {});
    Modify("5000010401", [](Ui ui) { EXPECT_TRUE(ui.IsEnabled("countEdit")); });
    EXPECT_THAT(Told(), ElementsAre("not matched ShapeItemNum !!"));
    // Both items were really written, so the rows are equal because the same values went back and
    // not because the save was skipped.
    EXPECT_THAT(Calls("vorn_PROCEDURE_080827_0035"), SizeIs(2));
    EXPECT_EQ(Sql("SELECT * FROM td_Store"), before);
}

TEST_F(ItemEditorTest, HyperCardsGoOnTopAndComeOffFirst)
{
    OpenCinder();
    // The total goes from 2 to 9, where a hyper card is refused, then to 10, where it is allowed,
    // and to 30. Eleven more would make 41, above the limit of 40. Entry 1 is a normal card
    // beneath the hyper ones and stays; entry 11 is a hyper card, and two come off, leaving 28.
    AddCards(NORMAL_CARD, "7");
    AddCards(HYPER_CARD, "1");
    AddCards(NORMAL_CARD, "1");
    AddCards(HYPER_CARD, "20");
    AddCards(HYPER_CARD, "11");
    RemoveCards(1, "1");
    RemoveCards(11, "2");
    EXPECT_THAT(Told(), ElementsAre("Hyper enchant cannot be applied below item enchant level 10!!",
                                    "You can't add enchant to this item (MaxEnchantCount:40)!!",
                                    "You can only remove normal enchant card after removing hyper enchant card !!"));
    EXPECT_THAT(Calls(), Contains("vorn_PROCEDURE_121121_001(bigint 5000010402, int 2, int 7102107)"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("71: 7102102, 7, 9", "71: 7102102, 1, 10", "71: 7102107, 20, 30", "72: 7102107, 2, 28"));
}

TEST_F(ItemEditorTest, TheLogCountsTheCardsThatReallyCameAndWent)
{
    OpenCinder();
    // Lets three calls through and fails the fourth. Cards are added one call at a time, so three
    // of the four arrive and the log must say 3 and 5, not 4 and 6.
    FailCall("vorn_PROCEDURE_080827_0036", Fault::Fail, 3);
    AddCards(NORMAL_CARD, "4");
    RemoveCards(1, "40");
    FailCall("vorn_PROCEDURE_121121_001", Fault::Fail, 1);
    RemoveCards(0, "1");
    EXPECT_THAT(Told(), ElementsAre("Error : Add Enchant Error", "Error : Sub Enchant Error"));
    // Each result follows from the row before it: 5 - 2 = 3, 3 - 1 = 2 and 2 - 1 = 1. The grid
    // must show that same last number.
    EXPECT_THAT(TakeLog(),
                ElementsAre("71: 7102102, 3, 5", "72: 7102101, 2, 3", "72: 7102102, 1, 2", "72: 7102102, 1, 1"));
    EXPECT_EQ(m_ui.ColumnOf("itemGrid", 6)[1], "1");
}

TEST_F(ItemEditorTest, ItemInformationOnlyShows)
{
    OpenCinder();
    // With the block lifted the dialog is there for reading only, and its OK must not write. The
    // one call left is the one that loads the cards.
    LiftBlock();
    OnNextDialog([](Ui ui) {
        for (const char* list : {"prefixList", "suffixList", "addList", "removeList", "shapeList", "effectList"})
            EXPECT_FALSE(ui.IsEnabled(list)) << list;
        ui.Click("okButton");
    });
    ItemCommand(WEAPON, "Item Information");
    EXPECT_THAT(TakeCalls(), ElementsAre("vorn_GetEnchantBYItemUID(bigint 5000010402)"));
}
