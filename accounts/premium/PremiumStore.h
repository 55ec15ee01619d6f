#pragma once

#include "common/db/ODBCStatement.h"

struct SPREMIUM_INFO
{
    std::uint32_t UniqueNumber = 0; ///< 0: the account has no premium.
    std::int32_t ItemNum = 0;
    GameDateTime CreatedTime;
    GameDateTime UpdatedTime;
    GameDateTime ExpireTime;
};

/// Nothing if the load failed.
std::optional<SPREMIUM_INFO> LoadPremium(CODBCStatement& db, std::uint32_t accountNumber);

// Both write the normal premium, the only one that the game sells.
[[nodiscard]] bool InsertPremium(CODBCStatement& db, std::uint32_t accountNumber, const GameDateTime& now,
                                 const GameDateTime& expire);
[[nodiscard]] bool UpdatePremium(CODBCStatement& db, std::uint32_t accountNumber, const GameDateTime& now,
                                 const GameDateTime& expire);
[[nodiscard]] bool DeletePremium(CODBCStatement& db, std::uint32_t accountNumber);
