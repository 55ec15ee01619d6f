#pragma once

#include "common/db/ODBCStatement.h"
#include "war/strategy/SummonPlan.h"

DbRows<SSTRATEGYPOINT_MAP_INFLUENCE> LoadStrategyPointMaps(CODBCStatement& db);
DbRows<SRENEWAL_STRATEGYPOINT_SUMMON_TIME> LoadSummonDays(CODBCStatement& db);
DbRows<SSTRATEGYPOINT_SUMMON_INFO> LoadSummons(CODBCStatement& db);

[[nodiscard]] bool StoreSummonDay(CODBCStatement& db, const SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day);
[[nodiscard]] bool StoreSummon(CODBCStatement& db, const SSTRATEGYPOINT_SUMMON_INFO& summon);
