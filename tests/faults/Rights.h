/*
 * Sets the standard against which CSweep::CheckRights holds what an operator's run achieved. The
 * names of the procedures that wrote and of the commands that were sent are looked up in RIGHTS,
 * and the role found there must not be above that of the operator. A name that is not found counts
 * as Administrator, so a new write or command fails the check for the lower operators until it is
 * listed here. The lookup is exact, letter case included, so a key must be spelled as the call or
 * the protocol type gives it.
 */
#pragma once

#include <map>
#include <string>

// The order is the ranking: CheckRights compares roles with >=, so the enumerators must stay
// sorted from the fewest rights to the most. A Gamemaster (2) may cause what a Monitor (1) may,
// but an unlisted change asks for 3 and fails.
enum class Role
{
    // The run in which nobody logs in. No entry of RIGHTS goes this low, so whatever such a run
    // changes fails the check.
    Nobody,
    Monitor,
    Gamemaster,
    // What an unlisted name takes. CheckRights plays no run with this role, so an entry with it
    // would demand the same as none.
    Administrator,
};

/// The procedures that write and the commands to the servers, each with the lowest operator who may cause it.
/// Whatever is not listed takes an Administrator.
inline const std::map<std::string, Role> RIGHTS{
    // Accounts
    {"vorn_Init_InfluenceType_AllCharacter", Role::Gamemaster},
    {"vorn_Reset_Character_InfinityImpute", Role::Gamemaster},

    // Events and shops
    {"vorn_InsertMonthlyArmorEvent", Role::Monitor},
    {"vorn_DeleteMonthlyArmorEvent", Role::Monitor},
    {"T_PA_ADMIN_RELOAD_ITEMEV", Role::Monitor}, // From the monthly armors; the item events ask for more.
    {"vorn_Update_CashShopBit", Role::Gamemaster},
    {"vorn_Update_Realignment_CashShop", Role::Gamemaster},
    {"vorn_DeleteWPShopItemList", Role::Gamemaster},
    {"vorn_InsertWPShopItemList", Role::Gamemaster},

    // The nation war
    {"T_PA_ADMIN_RELOAD_WORLDRANKING", Role::Gamemaster},
    {"T_PA_ADMIN_STRATRGYPOINT_INFO_CHANGE", Role::Gamemaster},
    {"vorn_Rearrange_InfluenceRate", Role::Gamemaster},
    {"vorn_UpdateForbidTimeDeclarationOfWarByAdminTool", Role::Gamemaster},
    {"vorn_UpdateMSWarStartDeclarationOfWarByAdminTool", Role::Gamemaster},
    {"vorn_UpdatePollDate", Role::Gamemaster},
    {"vorn_UpdateRenewalStrategyPointSummonInfo", Role::Gamemaster},
    {"vorn_UpdateRenewalStrategyPointSummonTime", Role::Gamemaster},
    {"vorn_UpdateSelectCountDeclarationOfWarByAdminTool", Role::Gamemaster},
    {"vorn_UpdateStepDeclarationOfWarByAdminTool", Role::Gamemaster},
    {"vorn_wrk_update_selfServiceInfo", Role::Gamemaster},
    {"vorn_wrk_delete_selfServiceInfo", Role::Gamemaster},
    {"vorn_wrk_update_ServerGroupInfo_forWRK", Role::Gamemaster},
    {"vorn_wrk_delete_ServerGroupInfo_forWRK", Role::Gamemaster},
    {"vorn_wrk_delete_AllServiceList", Role::Gamemaster},
    {"vorn_wrk_insert_ServiceInfo", Role::Gamemaster},
    {"vorn_wrkR_updateService_to_WRankingServer", Role::Gamemaster},
    {"vorn_wrkR_deleteService_from_WRankingServer", Role::Gamemaster},
    {"vorn_wrkR_delete_AllRankingList_from_WRankingServer", Role::Gamemaster},
    {"vorn_wrkR_delete_AllRankingList_from_LRankingServer", Role::Gamemaster},
    {"vorn_wrk_delete_selfAllLevelRanking", Role::Gamemaster},
    {"vorn_wrk_arrange_selfAllLevelRanking", Role::Gamemaster},
    {"vorn_wrk_delete_otherAllLevelRanking", Role::Gamemaster},
    {"vorn_wrk_insert_LevelRanker", Role::Gamemaster},
    {"vorn_wrkR_delete_LevelRankingList_from_WRankingServer", Role::Gamemaster},
    {"vorn_wrkR_insert_LevelRanker_to_WRankingServer", Role::Gamemaster},
    {"vorn_wrk_delete_selfAllFameRanking", Role::Gamemaster},
    {"vorn_wrk_arrange_selfAllFameRanking", Role::Gamemaster},
    {"vorn_wrk_delete_otherAllFameRanking", Role::Gamemaster},
    {"vorn_wrk_insert_FameRanker", Role::Gamemaster},
    {"vorn_wrkR_delete_FameRankingList_from_WRankingServer", Role::Gamemaster},
    {"vorn_wrkR_insert_FameRanker_to_WRankingServer", Role::Gamemaster},
    {"vorn_wrk_delete_selfAllPVPRanking", Role::Gamemaster},
    {"vorn_wrk_arrange_selfAllPVPRanking", Role::Gamemaster},
    {"vorn_wrk_delete_otherAllPVPRanking", Role::Gamemaster},
    {"vorn_wrk_insert_PVPRanker", Role::Gamemaster},
    {"vorn_wrkR_delete_PVPRankingList_from_WRankingServer", Role::Gamemaster},
    {"vorn_wrkR_insert_PVPRanker_to_WRankingServer", Role::Gamemaster},

    // Server operations
    {"T_IA_ADMIN_CHAT_ALL", Role::Gamemaster},
    {"T_PA_ADMIN_PETITION_SET_PERIOD", Role::Gamemaster},
    {"T_PA_ADMIN_RELOAD_ADMIN_NOTICE_SYSTEM", Role::Gamemaster},
    {"vorn_Update_AdminAutoNoticeInfo", Role::Gamemaster},
    {"vorn_Insert_AdminAutoNoticeString", Role::Gamemaster},
};
