/*
 * Checks the arithmetic that ties a partner's level, experience and percent together, and the
 * editor that saves a partner with its socket items. The editor tests open it by a double click on
 * the partner's row and compare calls, messages and stored rows. Several of them are about what a
 * save must leave alone: values nobody touched, steps that already succeeded, and a partner that
 * did not load completely.
 */
#include "accounts/partner/PartnerRules.h"
#include "tests/accounts/EditorTest.h"

#include <QSpinBox>

namespace
{

constexpr const char* SAVED = "Partner Info UpDate Successfully!!";
constexpr const char* BUFF = "Buff (  5000010412)";

class PartnerEditorTest : public EditorTest
{
protected:
    PartnerEditorTest() { Sql(ADD_PARTNER); }

    // The script has to be queued before the double click, which opens the editor and lets it run.
    void EditPartner(std::function<void(Ui)> script)
    {
        OnNextDialog(std::move(script));
        m_ui.DoubleClickCell("itemGrid", ItemRow("5000010410"));
    }
};

// Puts level, experience within the level, the level's span, percent and total on one line, so
// that one comparison catches any of them falling out of step.
std::string Shown(const CPartnerProgress& p)
{
    return Format("L%d %d/%d %d%% =%d", p.Level(), p.Experience(), p.Span(), p.Percent(), p.TotalExperience());
}

} // namespace

TEST(PartnerProgress, KeepsItsValuesInLineWhateverTheTableHolds)
{
    // Entry n holds the total at which level n + 1 begins. Level 2 runs from 1000 to 5000, so a
    // total of 2000 is 1000 of 4000, or 25%. The fifth entry is lower than the fourth, to make a
    // level without a span.
    PartnerLevelTable table{0, 1000, 5000, 5050, 20};
    table[24] = 4'000'000'000;
    CPartnerProgress progress(table, 2, 2000);
    EXPECT_EQ(Shown(progress), "L2 1000/4000 25% =2000");
    // Experience stops one short of the span, at 3999, so it cannot reach the next level; 99.975%
    // is cut to 99.
    progress.SetExperience(5000);
    EXPECT_EQ(Shown(progress), "L2 3999/4000 99% =4999");
    progress.SetPercent(50);
    // A change of level keeps the percent, not the experience: half of the 50 between 5000 and
    // 5050 is 25. Levels out of range go to the nearest end, 1 or 25.
    progress.SetLevel(3);
    EXPECT_EQ(Shown(progress), "L3 25/50 50% =5025");
    progress.SetLevel(-1);
    EXPECT_EQ(Shown(progress), "L1 500/1000 50% =500");
    progress.SetLevel(99);
    progress.SetExperience(7);
    // The last level has no next one, so its span and experience are 0. Its total does not fit a
    // signed 32-bit integer.
    EXPECT_EQ(Shown(progress), "L25 0/0 0% =4000000000");

    EXPECT_EQ(Shown({table, 0, 10}), "L1 10/1000 1% =10");
    // The next level's entry, 20, lies below this level's 5050. The span becomes 0 instead of
    // negative, and the stored total of 10 is raised to the level's start.
    EXPECT_EQ(Shown({table, 4, 10}), "L4 0/0 0% =5050");
}

TEST_F(PartnerEditorTest, ASocketSwapDeletesTheOldItemAndClearsTheSlots)
{
    OpenCinder();
    EditPartner([](Ui ui) {
        EXPECT_THAT(ui.Entries("socketList"), ElementsAre("Empty", "Kit   (  5000010411)", BUFF));
        EXPECT_EQ(ui.Text("experienceEdit"), "1234");
        ui.Choose("socketList", BUFF);
        ui.Type("nameEdit", "Tock");
        ui.Find<QSpinBox>("levelSpin").setValue(4);
        ui.Type("percentEdit", "50");
        ui.Click("saveButton");
    });
    EXPECT_THAT(Told(), ElementsAre(SAVED));
    // The old socket item is deleted and logged before the new one is put in its place, and the
    // partner's own log comes last. The old experience, 5234, is the 1234 shown in the editor plus
    // the start of level 3.
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(
            "vorn_Load_td_petInfo(bigint 5000010410)", "vorn_Load_ti_petLevel(int 1001)",
            "vorn_PROCEDURE_080827_0033(bigint 5000010411)",
            "vorn_log_insert_item_trade(tinyint 43, int 104, smallint 0, bigint 5000010411, int 7032500, int 1, "
            "int 0, 'admin', int 0)",
            "vorn_UpdateItemWindowList(bigint 5000010412, tinyint 0, int 98)",
            "vorn_Update_PetSocket(bigint 5000010410, bigint 5000010412, bigint 0, bigint 0, bigint 0, bigint 0, "
            "bigint 0)",
            "vorn_Update_PetInfo(bigint 5000010410, float 12500, int 4, 'Tock', tinyint 1, tinyint 2, bigint 0, "
            "float 0.5, bigint 0, float 0.25, bigint 0, float 0.75, bigint 0, bigint 0, bigint 0, bigint 0, bigint 0, "
            "bigint 0)",
            "vorn_log_Insert_pet_info_updata(int 13, int 104, 'admin', bigint 5000010410, int 1001, 'Pip', 'Tock', "
            "int 3, int 4, float 5234, float 12500, bigint 5000010411, bigint 5000010412, bigint 0, bigint 0, "
            "bigint 0, bigint 0, bigint 0, bigint 0, bigint 0, bigint 0, bigint 0, bigint 0)"));
    // ItemRow counts the heading row and ColumnOf does not, hence the - 1.
    EXPECT_EQ(m_ui.ColumnOf("itemGrid", 8)[ItemRow("5000010412") - 1], "Hidden");
}

TEST_F(PartnerEditorTest, AnUntouchedSaveChangesNothing)
{
    OpenCinder();
    // The updates add up, as nothing resets the row between rounds. 16777217 is 2^24 + 1, the
    // first whole number a 32-bit float cannot hold, so a save that passed it through one would
    // change it.
    for (const char* values :
         {"Level = 3", "Level = 25, Experience = 16777217", "Level = 40", "Level = 9, Experience = 1",
          "PetIndex = 1000", "PetIndex = 1001, Socket1 = 77, Socket2 = 78",
          // A name as wide as its field, and one whose last character takes its last two bytes.
          "Name = 'FortyBytesOfPartnerNameThatFillsTheField'", "Name = '마흔바이트를꽉채운파트너의긴이름이랍니다'"})
    {
        Sql(std::string("UPDATE td_PetInfo SET ") + values);
        const TextRows before = Sql("SELECT * FROM td_PetInfo");
        EditPartner([](Ui ui) { ui.Click("saveButton"); });
        EXPECT_THAT(Told(), ElementsAre(SAVED));
        EXPECT_EQ(Sql("SELECT * FROM td_PetInfo"), before) << values;
    }
}

TEST_F(PartnerEditorTest, ATypedNameLeavesRoomForTheZero)
{
    OpenCinder();
    Sql("UPDATE td_PetInfo SET Name = 'FortyBytesOfPartnerNameThatFillsTheField'");
    EditPartner([](Ui ui) {
        // Typing replaces the stored 40 bytes with 40 others, and the last one is cut. The stored
        // name itself survives an untouched save in full, as the test above shows.
        ui.Type("nameEdit", "FortyBytesOfPartnerNameThatFillsTheFielD");
        ui.Click("saveButton");
    });
    EXPECT_THAT(Told(), ElementsAre(SAVED));
    EXPECT_EQ(SqlValue("SELECT Name FROM td_PetInfo"), "FortyBytesOfPartnerNameThatFillsTheFiel");
}

TEST_F(PartnerEditorTest, AnotherSaveRepeatsNoStepThatSucceeded)
{
    OpenCinder();
    EditPartner([this](Ui ui) {
        ui.Click("deleteButton");
        // The first save deletes the socket item and then fails at the sockets; the second gets
        // past them and fails at the log; the third has only the log left to write.
        for (const char* failing : {"vorn_Update_PetSocket", "vorn_log_Insert_pet_info_updata"})
        {
            FailCall(failing);
            ui.Click("saveButton");
        }
        EXPECT_THAT(ui.Entries("socketList"), ElementsAre("Empty", BUFF));
        ui.Click("saveButton");
    });
    EXPECT_THAT(Told(), ElementsAre("The revision for the Partner’s socket item is failed.",
                                    StartsWith("Saving the log about"), SAVED));
    EXPECT_THAT(Calls("vorn_log_insert_item_trade"), SizeIs(1));
    // One failed call and one that succeeded. The third save does not call it again.
    EXPECT_THAT(Calls("vorn_Update_PetSocket"), SizeIs(2));
    // The log still names the item that was in the socket when the editor opened, though it was
    // deleted two saves earlier.
    EXPECT_THAT(Sql("SELECT OldSocket1, NewSocket1 FROM vorn_log_pet_info_update"),
                ElementsAre(Texts{"5000010411", "0"}));
}

TEST_F(PartnerEditorTest, APartnerThatDidNotLoadCannotBeSaved)
{
    OpenCinder();
    // The level rows arrive before the failure, but a partial load must not be taken for a whole
    // one, so only Cancel stays enabled.
    FailCall("vorn_Load_ti_petLevel", Fault::FailAfterRows);
    EditPartner([](Ui ui) { EXPECT_THAT(ui.EnabledButtons(), ElementsAre("Cancel")); });
    EXPECT_THAT(Told(), ElementsAre("ERROR : SQLFetch"));
}

TEST_F(PartnerEditorTest, APartnerWhoseStoredNameIsTooLongForItsFieldIsNamed)
{
    OpenCinder();
    // One byte more than the field holds. The load fails with the column's name and both sizes
    // instead of cutting the name.
    GiveWiderText("vorn_Load_td_petInfo", "Name", 1, std::string(41, 'p'));
    EditPartner([](Ui ui) { EXPECT_THAT(ui.EnabledButtons(), ElementsAre("Cancel")); });
    EXPECT_THAT(Told(), ElementsAre("ERROR : SQLFetch\nName does not fit: 41 bytes, field 40 bytes "
                                    "(dbo.vorn_Load_td_petInfo, row 1, column 3)"));
}
