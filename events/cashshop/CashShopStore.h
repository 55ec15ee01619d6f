#pragma once

#include "common/db/ODBCStatement.h"

inline constexpr std::uint8_t CASH_FLAG_RECOMMENDED = 0x10;
inline constexpr std::uint8_t CASH_FLAG_NEW = 0x20;

/// What both windows show of an item.
struct CashItemInfo
{
    std::int32_t itemNum = 0;
    FixedText<40> itemName;
    std::uint8_t flags = 0;                     ///< The bits other than our two are the game's, and are kept.
    std::optional<std::int32_t> limitedEdition; ///< Nothing where the database holds NULL.

    std::int32_t LimitedEdition() const { return limitedEdition.value_or(-1); }
};

struct SCASH_SHOP_ITEM : CashItemInfo
{
    std::int32_t sortValue = 0;
};

struct SREALIGNMENT_CASH_ITEM : CashItemInfo
{
    std::int32_t previousOrder = 0;
};

// Both lists come in their order, and empty unless all of them arrived.
DbRows<SCASH_SHOP_ITEM> LoadCashShopItems(CODBCStatement& db);
DbRows<SREALIGNMENT_CASH_ITEM> LoadRecommendedItems(CODBCStatement& db);

[[nodiscard]] bool UpdateCashShopItem(CODBCStatement& db, const CashItemInfo& item);
/// Fails for an order that the procedure's 8 bits cannot hold.
[[nodiscard]] bool UpdateRecommendedOrder(CODBCStatement& db, std::int32_t itemNum, std::size_t order);
