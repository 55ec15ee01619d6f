#pragma once

#include "common/db/ODBCStatement.h"
#include "logs/query/Period.h"

// The logs of the trade center and of the return auction. Their procedures take 0, or an empty text, for "any".

/// Whom and what both logs can be searched for.
struct MarketFilter
{
    static constexpr std::size_t MAX_NAME_LENGTH = 21;

    std::string characterName;
    std::uint32_t characterNumber = 0;
    std::int32_t itemUniqueNumber = 0;
    std::int32_t itemNumber = 0;
};

struct TradeCenterSearch
{
    bool useDate = false;
    Period period;
    std::uint8_t influence = 0; ///< An InfluenceFlag.
    MarketFilter filter;
    bool buy = false, sell = false, cancel = false, getExchange = false;
    bool spi = false, wp = false;
};

struct AuctionSearch
{
    bool useDate = false;
    Period slot;
    std::uint8_t status = 0; ///< The place in the page's list, from 1.
};

struct STradeCenterLogRow
{
    std::int64_t index = 0;
    std::uint8_t status = 0;
    NameText characterName;
    std::int32_t characterNumber = 0;
    GameDateTime time;
    std::uint8_t influence = 0;
    std::int32_t price = 0;
    std::uint8_t priceType = 0; ///< 0 is SPI, and any other WP.
    std::int32_t count = 0;
    std::int64_t itemUniqueNumber = 0;
    std::int32_t itemNumber = 0;
    std::uint8_t itemKind = 0;
    FixedText<140> itemName;
    std::int32_t prefix = 0;
    std::int32_t suffix = 0;
    std::uint8_t enchantCount = 0;
};

struct SReturnAuctionLogRow : STradeCenterLogRow
{
    std::int32_t colourCode = 0;
};

// These stop at `limit` rows.
DbRows<STradeCenterLogRow> SearchTradeCenter(CODBCStatement& db, const TradeCenterSearch& search, int limit);
DbRows<SReturnAuctionLogRow> SearchAuctionItems(CODBCStatement& db, const AuctionSearch& search, int limit);
/// The influence is its place in the page's list, and not its flag.
DbRows<SReturnAuctionLogRow> SearchAuctionBids(CODBCStatement& db, const AuctionSearch& search, std::uint8_t influence,
                                               const MarketFilter& filter, int limit);

/// The three hours of the day's slot 0 to 7.
Period GetAuctionSlotTime(const GameDateTime& day, int slot);

std::vector<std::string> Cells(const STradeCenterLogRow& row);
std::vector<std::string> Cells(const SReturnAuctionLogRow& row);
