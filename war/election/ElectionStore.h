#pragma once

#include "common/db/ODBCStatement.h"
#include "war/election/Election.h"

DbRow<SPOLL_DATE> LoadSchedule(CODBCStatement& db);
[[nodiscard]] bool StoreSchedule(CODBCStatement& db, const SPOLL_DATE& schedule);
DbRows<SLEADER_CANDIDATE> LoadCandidates(CODBCStatement& db);
