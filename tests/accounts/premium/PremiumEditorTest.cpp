/*
 * Checks the premium editor: which buttons it offers with and without a premium, which expiry
 * times it takes, and what it writes. It opens for changes only while the account's block has
 * enough time left, and without a block it opens just for reading.
 */
#include "tests/accounts/EditorTest.h"

using PremiumEditorTest = EditorTest;

TEST_F(PremiumEditorTest, InsertsUpdatesAndDeletes)
{
    // The clock is fixed, because the time of the insert is part of the expected call.
    m_settings.now = [] { return GameDateTime(2010, 4, 28, 15, 30, 0); };
    OpenCinder();
    Edit("editPremiumButton", [](Ui ui) {
        EXPECT_THAT(ui.EnabledButtons(), ElementsAre("Reload", "Insert", "End"));
        // An expiry equal to the present is refused, as is the year 2038; only the third value is
        // inserted.
        for (const GameDateTime& expire : {GameDateTime(2010, 4, 28, 15, 30, 0), {2038, 1, 1}, {2037, 12, 31, 1, 2, 3}})
        {
            ui.SetTime("expire", expire);
            ui.Click("insertButton");
        }
        EXPECT_THAT(ui.EnabledButtons(), ElementsAre("Reload", "Update", "Delete", "End"));
        ui.Click("updateButton");
        // An update takes an expiry in the past, which an insert refuses.
        ui.SetTime("expire", {2001, 1, 1});
        ui.Choose("itemList", "Super Premium");
        ui.Click("updateButton");
        ui.Click("deleteButton");
        EXPECT_TRUE(ui.IsEnabled("insertButton"));
    });
    EXPECT_THAT(Told(), ElementsAre("It is mistake during Expire time.", "Invalid year !!(Support Year:1970~2037)"));
    Texts writes = TakeCalls();
    // Removes the loading of the premium, to leave just the writes.
    std::erase(writes, "vorn_PROCEDURE_080827_0014(int 13)");
    EXPECT_THAT(
        writes,
        ElementsAre("vorn_PROCEDURE_080827_0015(int 13, int 7001120, '20100428 15:30:00.000', "
                    "'20100428 15:30:00.000', '20371231 01:02:03.000')",
                    "vorn_PROCEDURE_080827_0260(int 7001120, '20100428 15:30:00.000', '20371231 01:02:03.000', int 13)",
                    "vorn_PROCEDURE_080827_0260(int 7001120, '20100428 15:30:00.000', '20010101 00:00:00.000', int 13)",
                    "vorn_PROCEDURE_080827_0259(int 13)"));
}

TEST_F(PremiumEditorTest, NeedsALongBlockAndIsReadOnlyWithoutOne)
{
    // A negative ago lies ahead: the block has ten hours left, fewer than the twelve required.
    Sql("UPDATE td_BlockedAccounts SET EndDate = ago(-10 * 3600)");
    OpenCinder();
    m_ui.Click("editPremiumButton");
    EXPECT_THAT(Told(), ElementsAre("More than 12hour must remain to account block cancellation."));
    LiftBlock();
    Edit("editPremiumButton", [](Ui ui) { EXPECT_THAT(ui.EnabledButtons(), ElementsAre("Reload", "End")); });
}
