/*
 * Checks the dialog for influence rates, which keeps either one rate for all levels or one for
 * each range of levels. Each test opens it from the user management, edits the grids and compares
 * the procedures called with the mode that was chosen. The rates stay in the database between two
 * openings, so a later opening shows what the earlier one saved.
 */
#include "tests/war/WarWindowTest.h"

namespace
{

class InfluenceRateTest : public WarWindowTest
{
protected:
    void InRates(std::function<void(Ui)> script) { FromUserManagement("influenceRateButton", std::move(script)); }

    // Forgets the calls made while loading, so that afterwards only those of the save are listed.
    // The answer must be queued before the click that asks the question.
    void Save(const Ui& ui)
    {
        ForgetCalls();
        Answer({true});
        ui.Click("okButton");
        EXPECT_THAT(Told(), ElementsAre("Do you want to save changed things?"));
    }
};

TEST_F(InfluenceRateTest, SwitchesBetweenOneRateAndARateForEachRange)
{
    InRates([this](Ui ui) {
        EXPECT_THAT(Calls(), ElementsAre("vorn_Rearrange_InfluenceRate(int -30)", "vorn_Load_InfluenceRate()"));
        EXPECT_EQ(ui.Rows("allGrid"), (TextRows{{"0 ~ 0", "0", "0000-00-00 00:00:00", "0", "3", "1"}}));
        EXPECT_FALSE(ui.IsEnabled("allGrid"));
        ui.EditCell("levelGrid", 1, 1, "77"); // Not of the mode that is saved.
        ui.Check("forLevelCheck", false);
        ui.EditCell("allGrid", 1, 1, "35");
        Save(ui);
        EXPECT_THAT(Calls(), ElementsAre("vorn_Update_AllowablePercent(tinyint 0, tinyint 0, int 35)"));
    });
    InRates([this](Ui ui) {
        EXPECT_TRUE(ui.IsChecked("forAllCheck"));
        EXPECT_THAT(ui.ColumnOf("allGrid", 1), ElementsAre("35"));
        ui.Check("forLevelCheck");
        ui.EditCell("levelGrid", 2, 1, "15");
        Save(ui);
        // The single rate, stored as range 0 to 0, is deleted before the ranges are written. The
        // first range still has 20, so the 77 typed earlier was never stored.
        EXPECT_THAT(Calls(), ElementsAre("vorn_Delete_InfluenceRate(tinyint 0, tinyint 0)",
                                         "vorn_Update_AllowablePercent(tinyint 1, tinyint 60, int 20)",
                                         "vorn_Update_AllowablePercent(tinyint 61, tinyint 120, int 15)"));
    });
}

TEST_F(InfluenceRateTest, OnlyProportionsAreEditedAndOnlyWithinAHundred)
{
    Sql("UPDATE td_InfluenceRate SET AllowablePercent = 250");
    InRates([this](Ui ui) {
        // A value equal to the stored one stays, even at 250. Others are brought into 0 to 100,
        // and text counts as 0. 4294967301 is 2^32 + 5 and must give 100, not 5.
        for (const auto& [typed, kept] :
             {std::pair("250", "250"), {"150", "100"}, {"-5", "0"}, {"4294967301", "100"}, {"abc", "0"}})
        {
            ASSERT_TRUE(ui.EditCell("levelGrid", 1, 1, typed));
            EXPECT_EQ(ui.ColumnOf("levelGrid", 1).at(0), kept) << typed;
        }
        EXPECT_FALSE(ui.EditCell("levelGrid", 1, 0, "1 ~ 2"));
        ui.ClickCell("levelGrid", 1, 3);
        EXPECT_FALSE(ui.Grid("levelGrid").GetSelectedRow());

        ui.Click("okButton"); // And Cancel.
        EXPECT_THAT(Told(), SizeIs(1));
        EXPECT_FALSE(ui.IsOpen());
    });
    EXPECT_THAT(Calls("vorn_Update_AllowablePercent"), IsEmpty());
}

TEST_F(InfluenceRateTest, StoresNothingAfterAFailedLoad)
{
    FailCall("vorn_Load_InfluenceRate", Fault::FailAfterRows);
    InRates([](Ui ui) { ui.Click("okButton"); });
    EXPECT_THAT(Told(), ElementsAre("DB Execute Error !!(CDlgSetInfluenceRate::DB_LoadInfluenceRateList)", UNLOADED));
    // These are the two calls made on opening, so OK wrote nothing.
    EXPECT_THAT(Calls(), SizeIs(2));
}

} // namespace
