/*
 * Pairs tools with functions that build their windows. Each row joins a Tool value to its own
 * instance of the Make template, so the table holds functions and filling it builds no window. A
 * window comes into being when a caller picks a row and calls it with a context and an owner. A
 * new tool therefore needs its header here and one more row.
 */
#include "app/ToolTable.h"

#include "accounts/arena/ArenaCharSend.h"
#include "accounts/experience/ExpViewerDlg.h"
#include "accounts/user/DVUserAdminDlg.h"
#include "events/armor/DVMonthlyArmorEventDlg.h"
#include "events/cashshop/CashShopManagementDlg.h"
#include "events/happyhour/DVHappyHourEventAdminDlg.h"
#include "events/item/DVItemEventDlg.h"
#include "events/monster/EventMonsterManagementDlg.h"
#include "events/wpshop/WPShopManagementDlg.h"
#include "logs/money/StaisticsMoneyDlg.h"
#include "logs/window/DVLogAdminDlg.h"
#include "shell/notices/AdminAutoNoticeDlg.h"
#include "shell/petition/PetitionManagementDlg.h"
#include "shell/scrambler/XORTestDlg.h"
#include "shell/servers/DVServerAdminDlg.h"
#include "war/guild/DVGuildAdminDlg.h"
#include "war/outpost/DVOutPostDlg.h"
#include "war/ranking/WRankingManagement.h"
#include "war/strategy/RenewalStrategyPointAdminDlg.h"

namespace
{

// Gives every window class the same signature, so that one table can hold them all. A class fits
// if it can be built from a context and an owner and converts to CToolWindow*; otherwise its row
// does not compile.
template <class Window>
CToolWindow* Make(IToolContext& context, QWidget* owner)
{
    return new Window(context, owner);
}

} // namespace

ToolTable GetToolTable()
{
    // Built anew on each call and returned by value, so the caller has a table of its own.
    return {
        // Accounts
        {Tool::UserManagement, Make<CDVUserAdminDlg>},
        {Tool::ExperienceViewer, Make<CExpViewerDlg>},
        {Tool::ArenaCharacterSend, Make<CArenaCharSend>},

        // Logs
        {Tool::LogManagement, Make<CDVLogAdminDlg>},
        {Tool::StatisticsMoney, Make<CStaisticsMoneyDlg>},

        // Events and shops
        {Tool::HappyHourEvent, Make<CDVHappyHourEventAdminDlg>},
        {Tool::ItemEvent, Make<CDVItemEventDlg>},
        {Tool::EventMonster, Make<CEventMonsterManagementDlg>},
        {Tool::MonthlyArmor, Make<DVMonthlyArmorEventDlg>},
        {Tool::CashShop, Make<CCashShopManagementDlg>},
        {Tool::WPShop, Make<CWPShopManagementDlg>},

        // The nation war
        {Tool::GuildManagement, Make<CDVGuildAdminDlg>},
        {Tool::OutPost, Make<CDVOutPostDlg>},
        {Tool::StrategyPoint, Make<CRenewalStrategyPointAdminDlg>},
        {Tool::WorldRanking, Make<CWRankingManagement>},

        // Server operations
        {Tool::ServerManagement, Make<CDVServerAdminDlg>},
        {Tool::AutoNotices, Make<CAdminAutoNoticeDlg>},
        {Tool::PetitionSystem, Make<CPetitionManagementDlg>},
        {Tool::Encryption, Make<CXORTestDlg>},
    };
}
