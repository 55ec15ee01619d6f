/*
 * Wraps the stored procedures that keep this service, its server group and the list of services in
 * the game and world databases. Functions that take several steps chain them with &&, so the first
 * failure ends the work and is returned as false. The order within a chain therefore decides what
 * is still in place after a failure.
 */
#include "war/ranking/ServiceStore.h"

namespace
{

// Shared by LoadOwnService and CopyServiceList, so both procedures have to return these columns in
// this order.
void BindService(CDbColumns& bind, SWRK_SERVICE_INFO& row)
{
    bind(row.ServiceUID, Whole(row.ServiceName), row.SymbolImage, row.SymbolImageSize);
}

bool WriteService(CODBCStatement& db, FormatText call, const SWRK_SERVICE_INFO& service)
{
    // A size of -1 is sent as 0, and one above FIELD_SIZE as FIELD_SIZE.
    constexpr std::int32_t FIELD_SIZE = SWRK_SERVICE_INFO::MAX_SYMBOL_SIZE;
    // The size may come from another service, and the game servers take it for a length.
    const std::int32_t size = std::clamp(service.SymbolImageSize, 0, FIELD_SIZE);
    // The image goes with all of its field's bytes, zeros after the file.
    return db
        .Call(call, service.ServiceUID, VarChar<20>(service.ServiceName), Binary<FIELD_SIZE>(service.SymbolImage), size)
        .Succeeded();
}

bool DeleteWorldRankers(CODBCStatement& world, std::int32_t serviceUid, std::int32_t serverGroupId)
{
    return world.Call("{call dbo.vorn_wrkR_delete_AllRankingList_from_WRankingServer(?,?)}", serviceUid, serverGroupId)
        .Succeeded();
}

} // namespace

DbRow<SWRK_SERVICE_INFO> LoadOwnService(CODBCStatement& game)
{
    return game.Call("{call dbo.vorn_wrk_load_selfServiceInfo}").Row<SWRK_SERVICE_INFO>(BindService);
}

bool StoreOwnService(CODBCStatement& game, CODBCStatement& world, const SWRK_SERVICE_INFO& service)
{
    // The world goes first, so that the game does not record a registration which the world
    // database has refused.
    return WriteService(world, "{call dbo.vorn_wrkR_updateService_to_WRankingServer(?,?,?,?)}", service) &&
           WriteService(game, "{call dbo.vorn_wrk_update_selfServiceInfo(?,?,?,?)}", service);
}

bool DeleteOwnService(CODBCStatement& game, CODBCStatement& world, std::int32_t serviceUid)
{
    // Passed as the server group, 0 covers the rankers of all the service's groups.
    constexpr std::int32_t ALL_SERVER_GROUPS = 0;
    // The game's own record goes last. If a world step fails, the service still counts as
    // registered here and the deletion can be tried again.
    return world.Call("{call dbo.vorn_wrkR_deleteService_from_WRankingServer(?)}", serviceUid).Succeeded() &&
           DeleteWorldRankers(world, serviceUid, ALL_SERVER_GROUPS) &&
           game.Call("{call dbo.vorn_wrk_delete_selfServiceInfo}").Succeeded();
}

DbRow<SWRK_SERVER_GROUP_INFO> LoadOwnServerGroup(CODBCStatement& game)
{
    return game.Call("{call dbo.vorn_wrk_load_ServerGroupInfo_forWRK}")
        .Row<SWRK_SERVER_GROUP_INFO>(
            [](CDbColumns& bind, SWRK_SERVER_GROUP_INFO& row) { bind(row.ServerGroupID, Whole(row.ServerGroupName)); });
}

bool StoreOwnServerGroup(CODBCStatement& game, const SWRK_SERVER_GROUP_INFO& group)
{
    return game
        .Call("{call dbo.vorn_wrk_update_ServerGroupInfo_forWRK(?,?)}", group.ServerGroupID,
              VarChar<20>(group.ServerGroupName))
        .Succeeded();
}

bool DeleteOwnServerGroup(CODBCStatement& game, CODBCStatement& world, std::int32_t serviceUid,
                          std::int32_t serverGroupId)
{
    const auto deleteRankers = [&] {
        return DeleteWorldRankers(world, serviceUid, serverGroupId) &&
               game.Call("{call dbo.vorn_wrkR_delete_AllRankingList_from_LRankingServer(?,?)}", serviceUid,
                         serverGroupId)
                   .Succeeded();
    };
    // A serviceUid of 0 or less means that no number is known for the rankers, so they are left
    // alone and just the group's record is deleted. Otherwise that record goes after the rankers,
    // for the same reason as in DeleteOwnService.
    return (serviceUid <= 0 || deleteRankers()) &&
           game.Call("{call dbo.vorn_wrk_delete_ServerGroupInfo_forWRK}").Succeeded();
}

bool CopyServiceList(CODBCStatement& game, CODBCStatement& world)
{
    // The world's list is read completely before the local one is deleted, so a failed read leaves
    // the old list as it was.
    const auto services =
        world.Call("{call dbo.vorn_wrkR_loadAllService_from_WRankingServer}").Rows<SWRK_SERVICE_INFO>(BindService);
    // If the world has no services, the local list ends up empty and the result is still true.
    return services && game.Call("{call dbo.vorn_wrk_delete_AllServiceList}").Succeeded() &&
           std::ranges::all_of(services.rows, [&](const SWRK_SERVICE_INFO& service) {
               return WriteService(game, "{call dbo.vorn_wrk_insert_ServiceInfo(?,?,?,?)}", service);
           });
}
