#pragma once

#include "common/util/GameDateTime.h"

#include <array>
#include <cstdint>
#include <string>

// The rows of the log and statistics windows that the grid knows how to write.

struct SConnectionLogRow
{
    std::string accountName;
    GameDateTime time;
    std::string logType;
    std::string address;
    std::string serverName;
};

struct SUserLogRow
{
    std::string accountName;
    std::string characterName;
    std::string place;
    GameDateTime time;
    std::string logType;
    std::string description;
};

struct SItemLogRow
{
    std::string accountName;
    std::string characterName;
    GameDateTime time;
    std::string logType;
    std::string itemName;
    std::int64_t itemUniqueNumber = 0;
    std::string description;
};

struct SStaisticsMoneyInfo
{
    struct Amount
    {
        std::int64_t gap = 0;
        std::int64_t current = 0;
    };
    /// SPI, WP, S-Orb, Q-Orb, C-Orb, G-Orb and U-Orb, in this order.
    static constexpr std::size_t CURRENCY_COUNT = 7;

    int count = 0;
    GameDateTime time;
    std::array<Amount, CURRENCY_COUNT> amounts{};
};
