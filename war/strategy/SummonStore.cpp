/*
 * Moves maps, weekday windows and summon records between the database and their structs through
 * stored procedures. The loaders return rows together with their outcome, and the store functions
 * write one record per call, so the dialog loops over them.
 */
#include "war/strategy/SummonStore.h"

DbRows<SSTRATEGYPOINT_MAP_INFLUENCE> LoadStrategyPointMaps(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_LoadRenewalStrategyPointMapInfluenceInfo}")
        .Rows<SSTRATEGYPOINT_MAP_INFLUENCE>([](CDbColumns& bind, SSTRATEGYPOINT_MAP_INFLUENCE& row) {
            bind(row.MapIndex, row.MapName, row.MapInfluence);
        });
}

DbRows<SRENEWAL_STRATEGYPOINT_SUMMON_TIME> LoadSummonDays(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_LoadRenewalStrategyPointSummonTime}")
        .Rows<SRENEWAL_STRATEGYPOINT_SUMMON_TIME>([](CDbColumns& bind, SRENEWAL_STRATEGYPOINT_SUMMON_TIME& row) {
            // The columns are bound by position, so this order has to match the procedure's
            // result.
            bind(row.Day, row.Start, row.End, row.CRUCount, row.OSNCount);
        });
}

DbRows<SSTRATEGYPOINT_SUMMON_INFO> LoadSummons(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_LoadAllStrategyPointSummonInfo}")
        .Rows<SSTRATEGYPOINT_SUMMON_INFO>([](CDbColumns& bind, SSTRATEGYPOINT_SUMMON_INFO& row) {
            bind(row.MapIndex, row.SummonFlag, row.SummonTime, row.SummonState);
        });
}

bool StoreSummonDay(CODBCStatement& db, const SRENEWAL_STRATEGYPOINT_SUMMON_TIME& day)
{
    // The zero record is a NULL that the week was loaded with.
    const auto text = [](const GameDateTime& time) -> std::optional<VarChar<30>> {
        if (time == GameDateTime())
            return std::nullopt;
        // Only hour and minute are passed on: 18:05 on any date becomes "18:05:0.000". The
        // placeholder date that ReadWeek adds is dropped here.
        return VarChar<30>(Format("%02d:%02d:0.000", time.Hour, time.Minute));
    };
    return db
        .Call("{call dbo.vorn_UpdateRenewalStrategyPointSummonTime(?,?,?,?,?)}", day.Day, text(day.Start),
              text(day.End), day.CRUCount, day.OSNCount)
        .Succeeded();
}

bool StoreSummon(CODBCStatement& db, const SSTRATEGYPOINT_SUMMON_INFO& summon)
{
    // Unlike a weekday's window, a summon belongs to a certain day, so its whole SummonTime is
    // handed to TimeAsText.
    return db
        .Call("{call dbo.vorn_UpdateRenewalStrategyPointSummonInfo(?,?,?,?)}", summon.MapIndex, summon.SummonFlag,
              TimeAsText(summon.SummonTime), summon.SummonState)
        .Succeeded();
}
