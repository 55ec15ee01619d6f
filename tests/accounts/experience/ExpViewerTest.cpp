/*
 * Checks the conversion between experience and level in both directions, including input outside
 * the range.
 */
#include "tests/support/ToolTest.h"

using ExpViewerTest = ToolTest;

TEST_F(ExpViewerTest, ConvertsBothWaysAndClamps)
{
    const Ui ui = Open("experienceViewerButton");
    // Level 2 starts at 91, so 45.5 is half of level 1. Values below or above the range end at
    // level 1 or 115.
    for (const auto& [experience, level, percent] : std::vector<std::array<const char*, 3>>{
             {"91", "2", "0"}, {"45.5", "1", "50"}, {"-3", "1", "0"}, {"70000000000", "115", "0"}})
    {
        ui.Type("experienceEdit", experience);
        ui.Click("toLevelButton");
        EXPECT_THAT((Texts{ui.Text("levelEdit"), ui.Text("percentEdit")}), ElementsAre(level, percent));
    }
    // Level 0 counts as 1 and 250 percent as 100, which gives 91. Level 200 becomes 115, where the
    // percentage adds nothing.
    for (const auto& [level, percent, experience] :
         std::vector<std::array<const char*, 3>>{{"0", "50", "45.5"}, {"1", "250", "91"}, {"200", "50", "64009001961"}})
    {
        ui.Type("levelEdit", level);
        ui.Type("percentEdit", percent);
        ui.Click("toExperienceButton");
        EXPECT_EQ(ui.Text("experienceEdit"), experience);
    }
}
