#pragma once

#include "common/db/ODBCStatement.h"
#include "events/happyhour/HappyHourRules.h"

/// The rows of all three kinds.
DbRows<SHAPPY_HOUR_EVENT> LoadHappyHours(CODBCStatement& db);

[[nodiscard]] bool InsertWeeklyEvent(CODBCStatement& db, const SHAPPY_HOUR_EVENT& event);
[[nodiscard]] bool UpdateWeeklyEvent(CODBCStatement& db, const SHAPPY_HOUR_EVENT& event);
[[nodiscard]] bool DeleteHappyHour(CODBCStatement& db, std::uint32_t eventUid);
[[nodiscard]] bool StoreInfluencePeriod(CODBCStatement& db, std::uint8_t influence, const GameDateTime& start,
                                        const GameDateTime& end);
/// Inserts the event if it has no key yet, and updates it otherwise.
[[nodiscard]] bool StorePCBangEvent(CODBCStatement& db, const SHAPPY_HOUR_EVENT& event);
