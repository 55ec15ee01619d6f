#pragma once

#include "common/db/ODBCStatement.h"

struct SADMIN_NOTICE_INFO
{
    std::int32_t UseFlag = 0;
    std::int32_t LoopTime = 0;     ///< Seconds.
    std::int32_t IntervalTime = 0; ///< Seconds.
    FixedText<20> Text;            ///< The servers' own; it goes back as it came.
};

struct SADMIN_NOTICE_STRING
{
    std::int32_t Index = 0;
    FixedText<256> Text;
};

/// The first row counts.
DbRows<SADMIN_NOTICE_INFO> LoadAutoNoticeInfo(CODBCStatement& db);
/// In the order of their indexes.
DbRows<SADMIN_NOTICE_STRING> LoadAutoNoticeStrings(CODBCStatement& db);

[[nodiscard]] bool StoreAutoNoticeInfo(CODBCStatement& db, const SADMIN_NOTICE_INFO& info);
/// Stops at the first that fails. An empty list writes nothing.
[[nodiscard]] bool StoreAutoNoticeStrings(CODBCStatement& db, const std::vector<SADMIN_NOTICE_STRING>& notices);
