#pragma once

#include "common/db/ODBCStatement.h"
#include "logs/query/Period.h"
#include "shell/widgets/GridRecords.h"

inline constexpr std::size_t CURRENCY_COUNT = SStaisticsMoneyInfo::CURRENCY_COUNT;

inline const std::vector<const char*> MONEY_TITLES{"Count",     "Time",          "SPI Gap",   "SPI Current",
                                                   "WP Gap",    "WP Current",    "S-Orb Gap", "S-Orb Current",
                                                   "Q-Orb Gap", "Q-Orb Current", "C-Orb Gap", "C-Orb Current",
                                                   "G-Orb Gap", "G-Orb Current", "U-Orb Gap", "U-Orb Current"};

struct MoneySnapshot
{
    std::uint8_t kind = 0; ///< Series 1 is taken from series 0.
    GameDateTime time;
    std::array<std::int64_t, CURRENCY_COUNT> amounts{};
};

/// The length of an interval. Where it is zero, rows are not grouped.
struct GapTime
{
    int years = 0, months = 0, days = 0, hours = 0, minutes = 0;

    bool operator==(const GapTime&) const = default;
};

struct MoneyStatistics
{
    std::vector<SStaisticsMoneyInfo> rows;
    bool overflowed = false; ///< An amount left the 64 bits, and stands at their limit.
};

DbRows<MoneySnapshot> LoadMoneySnapshots(CODBCStatement& db, const Period& period);

/// Pairs the two series by position, and gives the differences with their running totals: one row for each change, or
/// for each interval from `begin` that has one.
MoneyStatistics CalculateGap(const std::vector<MoneySnapshot>& snapshots, const GameDateTime& begin,
                             const GapTime& gap);

/// A name in the current folder.
QString MoneyFileName(const DatabaseAddress& database, const Period& period, const GapTime& gap);
std::string MoneyFileHeader();
std::string MoneyFileLine(const SStaisticsMoneyInfo& row);
