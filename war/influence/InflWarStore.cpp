/*
 * Reads the state of the influence war and holds the calls that reset it. The war reset is a fixed
 * table of steps, which the caller runs one at a time on its own statement, so that it can report
 * each and stop at a failure. The monthly guild fame is no part of that table and has its own
 * function.
 */
#include "war/influence/InflWarStore.h"

namespace
{

// Passed to vorn_InitSPLevel by position, the level before its range.
constexpr std::uint8_t STRATEGY_POINT_LEVEL = 82;
constexpr std::uint8_t STRATEGY_POINT_LEVEL_RANGE = 5;

// The steps run from top to bottom, so a new one must be placed with care: when a step fails,
// those below it are not reached. Each step reports through its return value alone, and its two
// texts name it in the messages.
constexpr WarResetStep RESET_STEPS[] = {
    {[](CODBCStatement& db) { return db.Call("{call dbo.vorn_PROCEDURE_080827_0008}").Succeeded(); },
     "DBInitAllInflWarData_", "CInflWarListDlg::DBInitAllInflWarData_"},
    {[](CODBCStatement& db) {
         return db.Call("{call dbo.vorn_InitSPLevel(?,?)}", STRATEGY_POINT_LEVEL, STRATEGY_POINT_LEVEL_RANGE)
             .Succeeded();
     },
     "Init Strategy Point Level", "CInflWarListDlg::DBInitAllInflWarData_PROCEDURE_140206_0001"},
    {[](CODBCStatement& db) { return db.Call("{call dbo.vorn_DeleteLeaderItem}").Succeeded(); }, "DeleteLeaderItem_",
     "CInflWarListDlg::DeleteLeaderItem_"},
    {[](CODBCStatement& db) { return db.Call("{call dbo.vorn_deleteAllWarpableUserList}").Succeeded(); },
     "deleteAllWarpableUserList_", "vorn_deleteAllWarpableUserList_"},
    {[](CODBCStatement& db) { return db.Call("{call dbo.vorn_InitCityLeaderForInflLeader}").Succeeded(); },
     "InitCityLeaderForInflLeader", "vorn_InitCityLeaderForInflLeader"},
    {[](CODBCStatement& db) { return db.Call("{call dbo.vorn_InitVoterList}").Succeeded(); }, "InitVoterList",
     "vorn_InitVoterList"},
    {[](CODBCStatement& db) { return db.Call("{call dbo.vorn_InitLeaderCandidate}").Succeeded(); },
     "InitLeaderCandidate", "vorn_InitLeaderCandidate"},
    {[](CODBCStatement& db) { return db.Call("{call dbo.vorn_log_InitMSWar}").Succeeded(); }, "log_InitMSWar",
     "vorn_log_InitMSWar"},
    {[](CODBCStatement& db) { return db.Call("{call dbo.vorn_log_InitSPWar}").Succeeded(); }, "log_InitSPWar",
     "vorn_log_InitSPWar"},
    {[](CODBCStatement& db) { return db.Call("{call dbo.vorn_ResetDeclarationOfWarByAdminTool}").Succeeded(); },
     "ResetDeclarationOfWar", "vorn_ResetDeclarationOfWarByAdminTool"},
};

} // namespace

DbRows<SINFLUENCE_WAR_DATA> LoadInfluenceWarData(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0007}")
        .Rows<SINFLUENCE_WAR_DATA>([](CDbColumns& bind, SINFLUENCE_WAR_DATA& row) {
            // Columns are bound in the order of these calls. The victories come after all the
            // leaders in the result, so their bind must stay last; moved up to the other numbers,
            // it would shift each leader's columns.
            bind(row.InfluenceType, row.ServerGroupID, row.WartimeStage, row.ContributionPoint);
            // A name that fills its column is shown whole: cut, it would read as another's.
            for (SINFLUENCE_WAR_DATA::Leader& leader : row.Leaders)
                bind(leader.CharacterUID, Whole(leader.CharacterName));
            bind(row.ConsecutiveVictories);
        });
}

// The span views a constant table that lasts as long as the program, so callers may keep it.
std::span<const WarResetStep> GetWarResetSteps()
{
    return RESET_STEPS;
}

// One call for all guilds: it takes no guild's number.
bool ResetMonthlyGuildFame(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0009}").Succeeded();
}
