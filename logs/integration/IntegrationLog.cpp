/*
 * Turns the conditions on characters moved between databases into one SQL text and hands it to a
 * stored procedure. The caller builds the text with BuildWhereClause, can check it for a refusal,
 * and then passes it to SearchIntegrationLog, which visits the rows one at a time.
 */
#include "logs/integration/IntegrationLog.h"

namespace
{

// Numbers are not padded, so a time reads like 2008-8-7 9:5:3, and anything below a second is left
// out.
std::string TimeText(const GameDateTime& time)
{
    return Format("%d-%d-%d %d:%d:%d", time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second);
}

// The order is that of the procedure's result columns.
void Bind(CDbColumns& bind, SServerIntegrationLog& row)
{
    // A name that fills its column is shown whole: cut, it would read as another's.
    bind(row.AccountUID, Whole(row.AccountName), row.SourceDBNum, row.SourceCharacterUID,
         Whole(row.SourceCharacterName), row.TargetDBNum, row.TargetCharacterUID, Whole(row.TargetCharacterName),
         row.Time, row.LogType);
}

} // namespace

CSqlText BuildWhereClause(const IntegrationConditions& conditions)
{
    CSqlConditions where;
    where.AddEquals("AccountUID", conditions.accountNumber);
    where.AddEquals("AccountName", conditions.accountName);
    where.AddEquals("SourceCharacterUID", conditions.source.number);
    where.AddEquals("SourceCharacterName", conditions.source.name);
    where.AddEquals("SourceDBNum", conditions.source.database);
    where.AddEquals("TargetCharacterUID", conditions.target.number);
    where.AddEquals("TargetCharacterName", conditions.target.name);
    where.AddEquals("TargetDBNum", conditions.target.database);
    // Both comparisons include their end, so a row logged exactly at the start or the end is
    // found.
    if (const std::optional<Period>& period = conditions.period)
        where.Add(Sql("Time >= %s and Time <= %s", TimeText(period->start), TimeText(period->end)));
    return where.Text();
}

DbResult SearchIntegrationLog(CODBCStatement& db, const CSqlText& where,
                              const std::function<void(const SServerIntegrationLog&)>& visit)
{
    // The procedure takes the whole clause as a single text argument.
    return db.Call("{call dbo.vorn_log_select_integration (?)}", VarChar<2000>(where.Text()))
        .ForEach<SServerIntegrationLog>(Bind, visit);
}
