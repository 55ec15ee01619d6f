/*
 * Turns the chosen kinds and the conditions into a chain of queries, and supplies the SQL pieces
 * that the logs' own query functions put together.
 */
#include "logs/query/LogQuery.h"

namespace
{

std::string TimeText(const GameDateTime& time, int thousandths)
{
    return Format("%d/%d/%d %d:%d:%d.%d", time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second,
                  thousandths);
}

} // namespace

std::vector<LogQuery> PlanChain(const GameLog& log, const std::vector<bool>& chosen, const LogConditions& conditions)
{
    std::vector<LogQuery> chain;
    // `chosen` runs parallel to the kinds, and at() throws if it is shorter.
    for (std::size_t i = 0; i < log.kinds.size(); ++i)
    {
        const LogKind& kind = log.kinds[i];
        for (const std::optional<FormatText>& table : {std::optional(kind.tables.live), kind.tables.backup})
            if (chosen.at(i) && table)
                chain.push_back({kind.type, *table, log.query(conditions, kind, *table)});
    }
    return chain;
}

// Works with Select: a count of 50 caps each query at 50 rows but lets the whole search reach 100.
// A count of 5000 allows 5000 in all, at most 2000 from each query.
int RowLimit(std::optional<std::int32_t> maxCount)
{
    return maxCount ? std::max(*maxCount, DEFAULT_MAX_COUNT) : MAX_QUERY_ROWS;
}

CSqlText Select(std::optional<std::int32_t> maxCount)
{
    return maxCount ? Sql("SELECT TOP %s", std::min(*maxCount, MAX_QUERY_ROWS)) : Sql("SELECT");
}

CSqlConditions OfKind(const LogKind& kind)
{
    CSqlConditions where;
    where.Add(Sql("i.logtype = l.logtype and l.logtype = %s", kind.type));
    return where;
}

void AddPeriod(CSqlConditions& where, const std::optional<Period>& period, int endThousandths)
{
    if (period)
        where.Add(
            Sql("l.time > %s and l.time < %s", TimeText(period->start, 0), TimeText(period->end, endThousandths)));
}
