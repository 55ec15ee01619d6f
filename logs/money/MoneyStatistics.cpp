/*
 * Turns snapshots of money into rows of change and running total, and formats the name, header and
 * lines of the text file for them. CalculateGap pairs the snapshots of kind 0 with those of kind 1
 * by their position, adds up the differences and opens a new row when a boundary of the gap is
 * reached. Sums stop at the 64-bit limits, and the result carries a flag that says so.
 */
#include "logs/money/MoneyStatistics.h"

namespace
{

/// Arithmetic that stops at the limits of 64 bits, and remembers having done so.
struct Saturating
{
    std::int64_t Add(std::int64_t left, std::int64_t right)
    {
        std::int64_t sum = 0;
        // A sum can overflow only when both numbers have the same sign, so the sign of one tells
        // which limit was passed.
        return __builtin_add_overflow(left, right, &sum) ? Limit(right > 0) : sum;
    }

    std::int64_t Subtract(std::int64_t left, std::int64_t right)
    {
        std::int64_t difference = 0;
        // Taking away a negative number can overflow only upwards: 0 - INT64_MIN gives INT64_MAX.
        return __builtin_sub_overflow(left, right, &difference) ? Limit(right < 0) : difference;
    }

    std::int64_t Limit(bool upper)
    {
        overflowed = true;
        return upper ? INT64_MAX : INT64_MIN;
    }

    bool overflowed = false;
};

/// The first step from `boundary` that lies after `time`.
CalendarTime BoundaryAfter(CalendarTime time, CalendarTime boundary, const GapTime& gap)
{
    using namespace std::chrono;
    // The gap must not be empty, or the division below would be by zero; CalculateGap calls this
    // only when it groups. With a boundary at 00:00, a gap of 10 minutes and a time of 00:25, 25 /
    // 10 + 1 = 3 steps lead to 00:30. A time right on a boundary, such as 00:20, moves on to 00:30
    // as well.
    const seconds fixedPart = days(gap.days) + hours(gap.hours) + minutes(gap.minutes);
    // Steps of one length need not be taken one by one: there may be millions of them.
    if (gap.years == 0 && gap.months == 0)
        return boundary > time ? boundary : boundary + ((time - boundary) / fixedPart + 1) * fixedPart;

    // Months and years differ in length, so these steps are taken one at a time on the calendar.
    while (boundary <= time)
    {
        const GameDateTime at = FromCalendarTime(boundary);
        boundary = ToCalendarTime({at.Year + gap.years, at.Month + gap.months, at.Day, at.Hour, at.Minute, at.Second}) +
                   fixedPart;
    }
    return boundary;
}

std::string FileTime(const GameDateTime& time)
{
    // Dots stand between hours, minutes and seconds, since Windows allows no colon in a file name.
    return Format("%04d-%02d-%02d %02d.%02d.%02d.0", time.Year, time.Month, time.Day, time.Hour, time.Minute,
                  time.Second);
}

} // namespace

DbRows<MoneySnapshot> LoadMoneySnapshots(CODBCStatement& db, const Period& period)
{
    // The columns are bound in this order, so the procedure's result has to keep to kind, time and
    // amounts.
    return db
        .Call("{call dbo.vorn_log_Search_StatisticsMoney(?,?)}", Timestamp<0>{period.start}, Timestamp<0>{period.end})
        .Rows<MoneySnapshot>([](CDbColumns& bind, MoneySnapshot& row) { bind(row.kind, row.time, row.amounts); });
}

MoneyStatistics CalculateGap(const std::vector<MoneySnapshot>& snapshots, const GameDateTime& begin, const GapTime& gap)
{
    // The pointers lead into `snapshots` and keep its order within each kind. Other kinds are
    // dropped, and so is the surplus of the longer series in the loop below.
    std::array<std::vector<const MoneySnapshot*>, 2> series;
    for (const MoneySnapshot& snapshot : snapshots)
        if (snapshot.kind < series.size())
            series[snapshot.kind].push_back(&snapshot);

    const bool groups = gap != GapTime{};
    CalendarTime boundary = ToCalendarTime(begin);
    Saturating math;
    std::vector<SStaisticsMoneyInfo> rows;
    std::array<std::int64_t, CURRENCY_COUNT> totals{};
    for (std::size_t i = 0; i < std::min(series[0].size(), series[1].size()); ++i)
    {
        const MoneySnapshot& first = *series[0][i];
        const MoneySnapshot& second = *series[1][i];
        // Equal amounts would add nothing, so the pair makes no row. The first pair is kept even
        // then, so that the result has a starting row.
        if (i > 0 && first.amounts == second.amounts)
            continue;

        const CalendarTime time = ToCalendarTime(first.time);
        // The first pair opens a row whatever its time, which is what makes `rows.back()` valid
        // below. With begin 00:00, a gap of one hour and changes at 00:10, 00:40 and 01:00, the
        // first two share the row of 00:10 and the third opens its own. Without a gap each pair
        // that is kept has its own row.
        if (rows.empty() || !groups || time >= boundary)
        {
            rows.push_back({static_cast<int>(rows.size()) + 1, first.time});
            if (groups)
                boundary = BoundaryAfter(time, boundary, gap);
        }
        for (std::size_t currency = 0; currency < CURRENCY_COUNT; ++currency)
        {
            const std::int64_t change = math.Subtract(first.amounts[currency], second.amounts[currency]);
            SStaisticsMoneyInfo::Amount& amount = rows.back().amounts[currency];
            // The gap starts again at 0 with each row, while the total runs on through all of
            // them: changes of 5 and -2 in one row give gap 3 and current 3, and a change of 4 in
            // the next gives gap 4 and current 7.
            amount.gap = math.Add(amount.gap, change);
            amount.current = totals[currency] = math.Add(totals[currency], change);
        }
    }
    return {std::move(rows), math.overflowed};
}

QString MoneyFileName(const DatabaseAddress& database, const Period& period, const GapTime& gap)
{
    // Replaced only once it is decoded, since the second byte of a character may look like a backslash.
    return ToQString(Format("StaisticsMoneyResult[ServerIP=%s][DBName=%s][SearchTime=(%s)~(%s)]"
                            "[TimeGAP=%d-%d-%d %d.%d.%d].txt",
                            database.server, database.name, FileTime(period.start), FileTime(period.end), gap.years,
                            gap.months, gap.days, gap.hours, gap.minutes, 0))
        .replace('/', '_')
        .replace('\\', '_');
}

std::string MoneyFileHeader()
{
    // The titles are parted by tabs and the line ends in CR LF, as in MoneyFileLine.
    return fmt::format("{}\r\n", fmt::join(MONEY_TITLES, "\t"));
}

std::string MoneyFileLine(const SStaisticsMoneyInfo& row)
{
    const GameDateTime& time = row.time;
    // The time is not padded here, unlike in the file's name: 07:05:00 is written as 7:5:0.
    std::string line = Format("%d\t%d-%d-%d %d:%d:%d", row.count, time.Year, time.Month, time.Day, time.Hour,
                              time.Minute, time.Second);
    // Each currency takes two columns, the gap and then the current total, so MONEY_TITLES has to
    // follow that order.
    for (const SStaisticsMoneyInfo::Amount& amount : row.amounts)
        line += Format("\t%d\t%d", amount.gap, amount.current);
    return line + "\r\n";
}
