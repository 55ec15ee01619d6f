/*
 * Tests the election window: editing the schedule, counting the votes and saving the result to a
 * log file. The button named reloadButton is the one that stores an edited schedule, so those
 * tests read the recorded vorn_UpdatePollDate calls after it. Saving a result needs a count made
 * before with resultButton. State and percentages follow from the test clock m_now and the voter
 * table, which are changed between counts.
 */
#include "tests/support/FullDisk.h"
#include "tests/war/WarWindowTest.h"

#include <QDir>

namespace
{

using ElectionTest = WarWindowTest;

TEST_F(ElectionTest, WritesTheScheduleAsDerivedOrAsEntered)
{
    FromWarList("electionButton", [](Ui ui) {
        ui.Click("autoEditButton");
        EXPECT_FALSE(ui.IsEnabled("voteEnd"));
        ui.Click("gmEditButton"); // The periods are derived all the same.
        ui.SetTime("election", {2025, 1, 3, 23, 30});
        ui.Click("reloadButton");
        EXPECT_FALSE(ui.IsEnabled("election"));

        ui.Click("gmEditButton");
        // The election date is left alone this time, so nothing derives the end of the vote anew
        // and the entered noon is kept.
        ui.SetTime("voteEnd", {2025, 1, 3, 12});
        ui.Click("reloadButton");
    });
    // Counted from the election on 3 January 2025, the first period runs from six days before to
    // four days before, and the vote from three days before to the day before. The hour of the
    // election, 23:30, does not shift these limits.
    const std::string start =
        "vorn_UpdatePollDate('20241228 00:00:01.000', '20241230 23:59:59.000', '20241231 00:00:01.000', ";
    EXPECT_THAT(Calls("vorn_UpdatePollDate"), ElementsAre(start + "'20250102 23:59:59.000', '20250103 23:30:00.000')",
                                                          start + "'20250103 12:00:00.000', '20250103 23:30:00.000')"));
    FromWarList("electionButton",
                [](Ui ui) { EXPECT_EQ(ui.Find<CDateTimeField>("voteEnd").Value(), GameDateTime(2025, 1, 3, 12)); });
}

TEST_F(ElectionTest, WithoutAScheduleThePickersHoldTheZeroDay)
{
    Sql("DELETE FROM td_PollDate");
    FromWarList("electionButton", [](Ui ui) {
        ui.Click("gmEditButton");
        ui.Click("reloadButton");
    });
    // Day zero of the OLE date format; a missing schedule is stored as five of these, not as NULL.
    const std::string zero = "'18991230 00:00:00.000'";
    EXPECT_THAT(Calls("vorn_UpdatePollDate"),
                ElementsAre(Format("vorn_UpdatePollDate(%s, %s, %s, %s, %s)", zero, zero, zero, zero, zero)));
}

TEST_F(ElectionTest, AHiddenCandidateIsCountedAndSavedButNotShown)
{
    FromWarList("electionButton", [this](Ui ui) {
        // Nothing has been counted yet, so there is no result to save and no file is made.
        ui.Click("saveResultButton");
        EXPECT_THAT(Told(), ElementsAre("No data !!"));

        // The last second of the election; midnight, set further down, already counts as its end.
        m_now = {2024, 2, 9, 23, 59, 59};
        ui.Click("resultButton");
        EXPECT_EQ(ui.Rows("candidateGrid"),
                  (TextRows{{"Aria(101)", "Carthen", "1", "33(%)"}, {"Bolt(103)", "Oswyn", "1", "33(%)"}}));
        // Three votes against two rows shown: the third belongs to Cinder, whom the file lists.
        // One vote of three is 33.3 percent, cut to 33.
        EXPECT_EQ(ui.Text("votesEdit"), "3");
        EXPECT_EQ(ui.Text("stateEdit"), "Progress");
        ui.Click("saveResultButton");
        EXPECT_THAT(Told(), ElementsAre("Save success !!"));

        m_now = {2024, 2, 10};
        // Without voters the share would be a division by zero; it has to read 0.
        Sql("DELETE FROM td_Voter");
        ui.Click("resultButton");
        EXPECT_EQ(ui.Text("stateEdit"), "End");
        EXPECT_THAT(ui.ColumnOf("candidateGrid", 3), ElementsAre("0(%)", "0(%)"));
    });
    const QFileInfoList files = QDir("resultLog").entryInfoList({"LeaderElectionLog_*"});
    ASSERT_THAT(files, SizeIs(1));
    const std::string indent(18, ' ');
    EXPECT_THAT(ReadFile(files[0].filePath()),
                testing::EndsWith("\r\n" + indent + "Aria(101);Carthen;1;33(%)\r\n" + indent +
                                  "Bolt(103);Oswyn;1;33(%)\r\n" + indent + "Cinder(104);Carthen;1;33(%)\r\n"));
}

TEST_F(ElectionTest, AFileThatCannotBeMadeOrFilledIsNoSuccess)
{
    FromWarList("electionButton", [this](Ui ui) {
        ui.Click("resultButton");
        // A plain file now has the name that the log folder needs, so the folder cannot be made.
        WriteFile("resultLog", "in the folder's way");
        ui.Click("saveResultButton");
        EXPECT_THAT(Told(), ElementsAre(StartsWith("[ERROR] CSystemLogManager::OpenFile_")));
        EXPECT_EQ(LastCaption(), "ERROR");

        QFile::remove("resultLog");
        {
            const CFullDisk full(200); // Room for the heading, and not for all candidates.
            ui.Click("saveResultButton");
        }
        EXPECT_THAT(Told(), ElementsAre("File Write Error !!(CLeaderElection::SaveResult)"));
    });
}

} // namespace

TEST_F(ElectionTest, ANullDateSurvivesAnUntouchedSave)
{
    Sql("UPDATE td_PollDate SET VoteStart = NULL");
    // The row is copied before the window opens, to prove that opening and saving change no column
    // of it.
    const Texts before = Sql("SELECT * FROM td_PollDate").at(0);
    FromWarList("electionButton", [](Ui ui) {
        ui.Click("gmEditButton");
        ui.Click("reloadButton");
    });
    EXPECT_THAT(Calls("vorn_UpdatePollDate"), ElementsAre(HasSubstr(".000', NULL, '")));
    EXPECT_EQ(Sql("SELECT * FROM td_PollDate").at(0), before);
}
