#pragma once

#include "common/db/ODBCStatement.h"

/// The proportion that the game allows between the nations' players of one range of levels.
struct SINFLUENCE_RATE
{
    std::uint8_t MinLevel = 0;
    std::uint8_t MaxLevel = 0;
    GameDateTime UpdateDate;
    std::int32_t Proportion = 0; ///< Percent.
    std::int32_t NormalUsers = 0;
    std::int32_t CRUUsers = 0;
    std::int32_t OSNUsers = 0;

    /// While this row is stored, it counts in place of the others.
    bool IsForAllLevels() const { return MinLevel == 0 && MaxLevel == 0; }
};

/// Has the database count the users anew, and then reads the rates.
DbRows<SINFLUENCE_RATE> LoadInfluenceRates(CODBCStatement& db);
[[nodiscard]] bool StoreProportion(CODBCStatement& db, const SINFLUENCE_RATE& rate);
[[nodiscard]] bool DeleteAllLevelsRate(CODBCStatement& db);
