#pragma once

#include "common/db/ODBCStatement.h"
#include "logs/query/Period.h"

/// The points of the two nations on one day.
struct SCombatPowerDay
{
    GameDateTime date;
    std::int32_t number = 0; ///< Counts the days.
    std::int32_t osnPoint = 0;
    std::int32_t cruPoint = 0;
};

using CombatPowerDays = std::vector<SCombatPowerDay>;

/// The fourteen days after a day, ordered by each nation's point, the highest first.
struct BestDays
{
    CombatPowerDays osn;
    CombatPowerDays cru;
};

/// Also gives the days after the period, which count for those in it. `lastShown` receives the number of the last day
/// to show, or a negative number if the procedure refuses.
DbRows<SCombatPowerDay> LoadCombatPower(CODBCStatement& db, const Period& period, std::int32_t& lastShown);

BestDays GetBestDays(const CombatPowerDays& days, const SCombatPowerDay& day);
std::string DateText(const SCombatPowerDay& day);
/// The day, each nation's average of its seven best days, their total and shares, the weaker nation and its buff.
std::vector<std::string> DayCells(const SCombatPowerDay& day, const BestDays& best);
