#pragma once

#include "common/db/ODBCStatement.h"
#include "logs/query/Period.h"
#include "logs/query/SqlText.h"

// The characters that moved to another database when server groups were merged.

/// One end of a move.
struct CharacterConditions
{
    std::optional<std::int32_t> number;
    std::optional<std::string> name;
    std::optional<std::int32_t> database;
};

struct IntegrationConditions
{
    std::optional<std::int32_t> accountNumber;
    std::optional<std::string> accountName;
    CharacterConditions source;
    CharacterConditions target;
    std::optional<Period> period; ///< With both ends.
};

struct SServerIntegrationLog
{
    std::int32_t AccountUID = 0;
    NameText AccountName;
    std::int32_t SourceDBNum = 0;
    std::int32_t SourceCharacterUID = 0;
    NameText SourceCharacterName;
    std::int32_t TargetDBNum = 0;
    std::int32_t TargetCharacterUID = 0;
    NameText TargetCharacterName;
    GameDateTime Time;
    std::uint8_t LogType = 0;
};

/// Without the word WHERE; empty where there is no condition.
CSqlText BuildWhereClause(const IntegrationConditions& conditions);

/// There is no limit to the rows, so they are handed on one by one.
DbResult SearchIntegrationLog(CODBCStatement& db, const CSqlText& where,
                              const std::function<void(const SServerIntegrationLog&)>& visit);
