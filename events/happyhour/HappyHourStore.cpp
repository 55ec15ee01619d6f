/*
 * Loads, inserts, updates and deletes happy hours through stored procedures that take their values
 * by position. Small helpers assemble the runs of arguments that the procedures share, and the
 * callers put the key or the day around them. The load binds its columns by the same table of
 * rates, so a change to HAPPY_HOUR_RATES moves arguments and columns alike.
 */
#include "events/happyhour/HappyHourStore.h"

namespace
{

/// The procedures take and return the rates in two runs, with other values between them.
constexpr std::size_t FIRST_RUN = 6;

// Takes the rates from FROM up to but not including TO. The size is part of the type: 6 for the
// first run, 8 for the last.
template <std::size_t FROM, std::size_t TO>
std::array<float, TO - FROM> Rates(const SHAPPY_HOUR_EVENT& event)
{
    std::array<float, TO - FROM> rates{};
    for (std::size_t i = FROM; i < TO; ++i)
        rates[i - FROM] = event.*HAPPY_HOUR_RATES[i].field;
    return rates;
}

auto PeriodAndFirstRates(const SHAPPY_HOUR_EVENT& event)
{
    return std::tuple(TimeAsTextOrNull(event.StartTime), TimeAsTextOrNull(event.EndTime), Rates<0, FIRST_RUN>(event));
}

auto LastRates(const SHAPPY_HOUR_EVENT& event)
{
    return Rates<FIRST_RUN, HAPPY_HOUR_RATE_COUNT>(event);
}

auto WeeklyHead(const SHAPPY_HOUR_EVENT& event)
{
    // These make 13 values, since the period and first rates count as 8. With the 8 last rates
    // they fill the 21 markers of the insert.
    return std::tuple(event.ServerGroupID, event.DayOfWeek, PeriodAndFirstRates(event), event.InfluenceType,
                      event.MinLevel, event.MaxLevel);
}

void BindEvent(CDbColumns& bind, SHAPPY_HOUR_EVENT& event)
{
    bind(event.EventUID, event.ServerGroupID, event.DayOfWeek, event.StartTime, event.EndTime);
    for (std::size_t i = 0; i < HAPPY_HOUR_RATE_COUNT; ++i)
    {
        // Three columns stand before the seventh rate. Bound any later, they would shift the
        // values into the wrong fields.
        if (i == FIRST_RUN)
            bind(event.InfluenceType, event.MinLevel, event.MaxLevel);
        bind(event.*HAPPY_HOUR_RATES[i].field);
    }
}

} // namespace

DbRows<SHAPPY_HOUR_EVENT> LoadHappyHours(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0025}").Rows<SHAPPY_HOUR_EVENT>(BindEvent);
}

bool InsertWeeklyEvent(CODBCStatement& db, const SHAPPY_HOUR_EVENT& event)
{
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0026(?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,? ,?)}", WeeklyHead(event),
              LastRates(event))
        .Succeeded();
}

bool UpdateWeeklyEvent(CODBCStatement& db, const SHAPPY_HOUR_EVENT& event)
{
    // The key goes between the two runs, as the 14th of 22 arguments.
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0027(?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?)}",
              WeeklyHead(event), event.EventUID, LastRates(event))
        .Succeeded();
}

bool DeleteHappyHour(CODBCStatement& db, std::uint32_t eventUid)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0261(?)}", eventUid).Succeeded();
}

bool StoreInfluencePeriod(CODBCStatement& db, std::uint8_t influence, const GameDateTime& start,
                          const GameDateTime& end)
{
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0028(?,?,?,?)}", INFLUENCE_PERIOD_DAY, influence,
              TimeAsTextOrNull(start), TimeAsTextOrNull(end))
        .Succeeded();
}

bool StorePCBangEvent(CODBCStatement& db, const SHAPPY_HOUR_EVENT& event)
{
    // Neither call sends the level range, influence or server group. The insert starts with the
    // day, while the update has the key after the first rates, so both take 17 arguments.
    if (event.EventUID == 0)
        return db
            .Call("{call dbo.vorn_PROCEDURE_080827_0264(?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?)}", PCBANG_DAY,
                  PeriodAndFirstRates(event), LastRates(event))
            .Succeeded();
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0265(?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?)}", PeriodAndFirstRates(event),
              event.EventUID, LastRates(event))
        .Succeeded();
}
