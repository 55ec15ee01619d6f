#pragma once

#include "common/text/FixedText.h"
#include "logs/query/LogQuery.h"
#include "shell/widgets/GridRecords.h"

/// What happens to characters.
GameLog UserLog();

/// A row as the query gives it.
struct UserLogRecord
{
    NameText accountName;
    NameText characterName;
    GameDateTime time;
    FixedText<30> logType;
    std::uint16_t mapIndex = 0;
    std::int16_t x = 0, y = 0, z = 0;
    std::string description;
    std::string secondDescription;
};

/// Nothing for the memory checks that are not shown.
std::optional<SUserLogRow> ToUserLogRow(std::uint8_t type, const UserLogRecord& record);
