#pragma once

#include "common/db/GameRecords.h"
#include "common/db/ODBCStatement.h"

DbRows<OutPostInfoRecord> LoadOutPosts(CODBCStatement& db);
/// Stores the owner, for the outpost and for its city, and the next war.
[[nodiscard]] bool StoreOutPost(CODBCStatement& db, const OutPostInfoRecord& outpost);
