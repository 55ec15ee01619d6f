/*
 * Describes the log of blocked accounts: two kinds of entry that share one table, and the function
 * that turns search conditions into the query for a kind.
 */
#include "logs/block/BlockAccountLog.h"

#include "common/text/GameTexts.h"

namespace
{

constexpr LogTables TABLE{"vorn2_db_account.dbo.vorn_log_blockedAccount"};

CSqlText Query(const LogConditions& conditions, const LogKind& kind, FormatText table)
{
    // Starts with the condition for the kind, which tells blocks from unblocks in the shared
    // table.
    CSqlConditions where = OfKind(kind);
    where.AddEquals("l.accountname", conditions.account);
    where.AddEquals("l.BlockedType", conditions.blockType);
    where.AddEquals("l.AdminAccountName", conditions.adminAccount);
    if (const std::optional<Period>& period = conditions.period)
        where.Add(Sql("l.Time >= %s and l.Time <= %s", period->start.GetSQLDateTimeString(),
                      period->end.GetSQLDateTimeString()));
    // The tab binds these nine columns by position, so a change here needs the same change in its
    // Bind. Without a given maximum, MAX_QUERY_ROWS applies; the newest entries come first.
    return Sql("%s i.LogStringKO, l.Time, l.AccountName, l.BlockedType, l.StartDate, l.EndDate, l.AdminAccountName, "
               "l.BlockedReason, l.BlockedReasonForOnlyAdmin "
               "FROM vorn_log_type_info i, %s l WITH (NOLOCK) WHERE%s ORDER BY l.time DESC",
               Select(conditions.maxCount.value_or(MAX_QUERY_ROWS)), table, where.Text());
}

} // namespace

GameLog BlockAccountLog()
{
    return {{{"Block", T1_FL_LOG_BLOCK_ACCOUNT, LogKind::On, TABLE},
             {"Unblock", T1_FL_LOG_UNBLOCK_ACCOUNT, LogKind::On, TABLE}},
            Query};
}
