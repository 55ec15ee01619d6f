/*
 * Scenarios for the influence war, elections, strategy points, outposts, guilds and the world
 * ranking, each registered as a CSweep at the end. Much of the work happens in windows that a
 * button press brings up, so the functions first plan what to do in the coming dialogs and which
 * answers to give, and then press the opening button. Plans for dialogs are taken in the order in
 * which they were made.
 */
#include "tests/faults/Sweep.h"

namespace
{

void ResetWar(CRun& run, Ui users)
{
    run.OnNextDialog([&](Ui list) {
        run.Answer({true, true});
        list.Click("initFameButton");
        list.Click("initWarButton");
    });
    users.Click("influenceWarListButton");
}

/// Works a window that the influence-war list opens.
void FromWarList(CRun& run, Ui users, const char* button, std::function<void(Ui)> work)
{
    // Both plans must stand before the click: the list takes the first, and the press inside it
    // opens the window that takes the second.
    run.OnNextDialog([button](Ui list) { list.Click(button); });
    run.OnNextDialog(std::move(work));
    users.Click("influenceWarListButton");
}

void ChangeDeclarations(CRun& run, Ui users)
{
    FromWarList(run, users, "declarationButton", [&](Ui window) {
        run.Answer({true, true, true, true});
        window.Click("updateForbidButton");
        // The row is found by the 2 in its column 2, not by its position, and is clicked before
        // selectButton is pressed.
        window.ClickCell("declarationGrid", window.RowWith("declarationGrid", 2, "2"));
        for (const char* button :
             {"selectButton", "updateSelectButton", "updateMSStartButton", "updateStepStartButton"})
            window.Click(button);
    });
}

void RunElection(CRun& run, Ui users)
{
    FromWarList(run, users, "electionButton", [](Ui window) {
        for (const char* button : {"autoEditButton", "reloadButton", "resultButton"})
            window.Click(button);
    });
}

void SetRates(CRun& run, Ui users)
{
    run.OnNextDialog([&](Ui rates) {
        run.Answer({true});
        rates.Click("okButton");
    });
    users.Click("influenceRateButton");
}

void SaveSummons(CRun& /*run*/, Ui planner)
{
    planner.Click("saveButton");
}

void MoveOutPostWar(CRun& run, Ui outposts)
{
    outposts.ClickCell("outPostGrid", outposts.RowWith("outPostGrid", 0, "6016"));
    outposts.Click("selectButton");
    outposts.SetTime("nextWarTime", {2037, 6, 10, 20});
    run.Answer({true});
    outposts.Click("updateButton");
}

void EditGuilds(CRun& run, Ui guilds)
{
    run.OnNextDialog([&](Ui marks) {
        marks.ClickCell("markGrid", 0, 4);
        run.Answer({true});
        marks.Click("okButton");
    });
    guilds.Click("markRecognitionButton");
    // If the marks window did not open, as can happen in a run with a fault, its plan would still
    // be waiting and the guild editor below would take it.
    run.ForgetPlans();

    guilds.Type("guildUidEdit", "1");
    guilds.Click("searchUidButton");
    run.OnNextDialog([&](Ui editor) {
        editor.Type("guildNameEdit", "Renamed");
        run.Answer({true});
        editor.Click("okButton");
    });
    guilds.Click("editGuildButton");
}

Ui OpenRanking(CRun& run)
{
    // Planned inside open, because Play forgets all plans before it opens the tool a second time,
    // and the question needs its answer again.
    run.OnNextDialog([](Ui question) { question.Click("okButton"); });
    return run.OpenTool("worldRankingButton");
}

/// Presses the buttons of a window that the ranking tool opens.
std::function<void(CRun&, Ui)> InRankingWindow(const char* opener, std::vector<const char*> buttons)
{
    // Copies opener and buttons, since the function runs long after this one has returned.
    return [=](CRun& run, Ui ranking) {
        run.OnNextDialog([&](Ui window) {
            for (const char* button : buttons)
                window.Click(button);
        });
        ranking.Click(opener);
    };
}

constexpr const char* GUILD_ITEM =
    "INSERT INTO td_Store (UniqueNumber, Possess, ItemStorage, ItemNum) VALUES (6000000001, 1, 2, 7100002)";
// Both statements name no columns, so the values must follow the order of the tables. Two sweeps
// share the rows without a clash, as each run has a sandbox of its own.
constexpr const char* REGISTERED = "INSERT INTO td_WrkSelfService VALUES (2007, 'Homeland', x'424D01', 3);"
                                   "INSERT INTO td_WrkServerGroup VALUES (61, 'First')";

// The first argument is also the key under which FailureTexts.h holds the texts for the scenario's
// writes.
const CSweep WAR_RESET("WarReset", {Pressing("userManagementButton"), ResetWar});
const CSweep DECLARATIONS("Declarations", {Pressing("userManagementButton"), ChangeDeclarations});
const CSweep ELECTION("Election", {Pressing("userManagementButton"), RunElection});
const CSweep RATES("InfluenceRates", {Pressing("userManagementButton"), SetRates});
const CSweep STRATEGY_POINTS("StrategyPoints", {Pressing("strategyPointButton"), SaveSummons});
const CSweep OUTPOSTS("OutPosts", {Pressing("outPostButton"), MoveOutPostWar});
const CSweep GUILDS("Guilds", {Pressing("guildManagementButton"), EditGuilds, GUILD_ITEM});
const CSweep REGISTRATION("RankingRegistration",
                          {OpenRanking,
                           InRankingWindow("serviceSettingButton", {"updateServiceButton", "updateGroupButton",
                                                                    "deleteGroupButton", "deleteServiceButton"}),
                           REGISTERED});
const CSweep RANKING("RankingUpdate",
                     {OpenRanking,
                      InRankingWindow("updateRankingButton", {"servicesButton", "arrangeButton", "uploadButton",
                                                              "downloadButton", "reloadButton"}),
                      REGISTERED});

} // namespace
