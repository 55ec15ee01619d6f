#pragma once

#include "common/db/ODBCStatement.h"

#include <span>

struct SINFLUENCE_WAR_DATA
{
    struct Leader
    {
        std::uint32_t CharacterUID = 0;
        NameText CharacterName;
    };

    std::uint8_t InfluenceType = 0;
    std::int32_t ServerGroupID = 0;
    std::uint8_t WartimeStage = 0;
    std::int32_t ContributionPoint = 0;
    std::array<Leader, 3> Leaders; ///< The leader and the two sub-leaders.
    std::int32_t ConsecutiveVictories = 0;
};

/// One step of the reset of the war data. Each commits by itself.
struct WarResetStep
{
    bool (*run)(CODBCStatement& db);
    const char* successName;
    const char* failureName;
};

DbRows<SINFLUENCE_WAR_DATA> LoadInfluenceWarData(CODBCStatement& db);
/// In the order in which they are to run.
std::span<const WarResetStep> GetWarResetSteps();
[[nodiscard]] bool ResetMonthlyGuildFame(CODBCStatement& db);
