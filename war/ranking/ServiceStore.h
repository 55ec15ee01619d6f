#pragma once

#include "common/db/ODBCStatement.h"
#include "common/db/RankingRecords.h"

// `game` is the server group's own database, and `world` the one that all services share.

DbRow<SWRK_SERVICE_INFO> LoadOwnService(CODBCStatement& game);
[[nodiscard]] bool StoreOwnService(CODBCStatement& game, CODBCStatement& world, const SWRK_SERVICE_INFO& service);
/// With its rankers in the world database.
[[nodiscard]] bool DeleteOwnService(CODBCStatement& game, CODBCStatement& world, std::int32_t serviceUid);

DbRow<SWRK_SERVER_GROUP_INFO> LoadOwnServerGroup(CODBCStatement& game);
[[nodiscard]] bool StoreOwnServerGroup(CODBCStatement& game, const SWRK_SERVER_GROUP_INFO& group);
/// With its rankers in both databases.
[[nodiscard]] bool DeleteOwnServerGroup(CODBCStatement& game, CODBCStatement& world, std::int32_t serviceUid,
                                        std::int32_t serverGroupId);

/// Replaces the game's list of services by the world's.
[[nodiscard]] bool CopyServiceList(CODBCStatement& game, CODBCStatement& world);
