/*
 * Defines the sweeps that search and save in the log window and in the money statistics. The
 * set-up SQL adds log rows, most of them dated relative to the current time, so that searches have
 * something recent to find.
 */
#include "tests/faults/Sweep.h"

namespace
{

void SearchAndSave(Ui window)
{
    window.Click("searchButton");
    window.Click("saveButton");
}

void SearchEveryTab(CRun&, Ui logs)
{
    // One kind stands for the long chains of the user and item tabs.
    for (const auto& [tab, kind] : {std::pair("Connection Log", "kind0"),
                                    {"User Log", "kind19"},
                                    {"CharacterItem Log", "kind48"},
                                    {"GuildItem Log", "kind53"},
                                    {"BlockAccount Log", "kind208"}})
    {
        logs.Choose("logTabs", tab);
        // Clearing the kinds first keeps the search to the one kind checked next.
        logs.Click("removeAllButton");
        logs.Check(kind);
        logs.Click("searchButton");
    }
    for (const char* tab : {"ServerIntegration Log", "InfluencePower Log", "TradeCenter Log", "ReturnAuction Log"})
    {
        logs.Choose("logTabs", tab);
        SearchAndSave(logs);
    }
    // The last tab is searched once more with this box ticked, which the loop left untouched.
    logs.Check("auctionItemCheck");
    logs.Click("searchButton");
}

// Both literals join into one string, so the semicolon after the first statement is needed.
const CSweep LOGS("Logs", {Pressing("logManagementButton"), SearchEveryTab,
                           "INSERT INTO vorn_log_connection VALUES (0, ago(60), 'alice', x'0A000001', 'Aurora');"
                           "INSERT INTO vorn_log_combat_power VALUES (date(getdate()) || ' 00:00:00', 1, 2)"});

const CSweep MONEY("StatisticsMoney", {Pressing("statisticsMoneyButton"), [](CRun&, Ui money) { SearchAndSave(money); },
                                       "INSERT INTO vorn_log_statistics_money (Kind, Time, SPI) "
                                       "VALUES (0, ago(60), 5), (1, ago(60), 2)"});

} // namespace
