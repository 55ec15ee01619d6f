#pragma once

#include "logs/query/Period.h"
#include "logs/query/SqlText.h"

#include <array>
#include <vector>

inline constexpr std::int32_t DEFAULT_MAX_COUNT = 100;
inline constexpr std::int32_t MAX_QUERY_ROWS = 2000;

using IpAddress = std::array<std::uint8_t, 4>;

/// What the operator asks of a log. A condition that is switched off, or that the tab does not have, has no value.
struct LogConditions
{
    std::optional<std::int32_t> maxCount;
    std::optional<Period> period;
    std::optional<std::string> account;
    std::optional<std::string> character;
    std::optional<std::string> tradePartner;
    std::optional<std::string> guildName;
    std::optional<std::string> adminAccount;
    std::optional<IpAddress> address;
    std::optional<std::int32_t> guildNumber;
    std::optional<std::int32_t> itemNumber;
    std::optional<std::int64_t> itemUniqueNumber;
    std::optional<int> blockType;
};

struct LogTables
{
    FormatText live;
    std::optional<FormatText> backup;
};

/// One of a tab's kind boxes.
struct LogKind
{
    /// What "Reset" does to the box.
    enum Default
    {
        On,
        Off,
        Kept,
    };

    const char* caption;
    std::uint8_t type;
    Default byDefault;
    LogTables tables;
    CSqlText description = Sql("''");
    CSqlText secondDescription = Sql("''");
};

/// A log that is searched with query texts.
struct GameLog
{
    std::vector<LogKind> kinds; ///< In the order in which they are searched.
    CSqlText (*query)(const LogConditions& conditions, const LogKind& kind, FormatText table);
};

struct LogQuery
{
    std::uint8_t type;
    FormatText table;
    CSqlText text;
};

/// For each chosen kind, the query of its live table and then that of its backup table.
std::vector<LogQuery> PlanChain(const GameLog& log, const std::vector<bool>& chosen, const LogConditions& conditions);

/// The number of rows at which a search stops, over all its queries.
int RowLimit(std::optional<std::int32_t> maxCount);

// The pieces that the logs' queries share. The log table is "l", and the table of the types' names is "i".

/// "SELECT", capped by the count if there is one.
CSqlText Select(std::optional<std::int32_t> maxCount);
CSqlConditions OfKind(const LogKind& kind);
/// Both ends are left out. The end may reach into its second by some thousandths.
void AddPeriod(CSqlConditions& where, const std::optional<Period>& period, int endThousandths = 0);
