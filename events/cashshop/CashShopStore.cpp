/*
 * Reads and writes cash-shop items through stored procedures. Both loads pass through
 * WholeAndSorted, so callers get a complete, ordered list or an empty one marked as failed; each
 * update changes one item and reports its own success.
 */
#include "events/cashshop/CashShopStore.h"

namespace
{

// Clears the rows of a failed load but returns the same object, so the caller can still test it
// for failure. The stable sort leaves items with equal keys in the order in which the database
// gave them.
template <class Item>
DbRows<Item> WholeAndSorted(DbRows<Item> loaded, std::int32_t Item::*key)
{
    if (!loaded)
        loaded.rows.clear();
    std::ranges::stable_sort(loaded.rows, {}, key);
    return loaded;
}

} // namespace

DbRows<SCASH_SHOP_ITEM> LoadCashShopItems(CODBCStatement& db)
{
    const auto columns = [](CDbColumns& bind, SCASH_SHOP_ITEM& item) {
        bind(item.itemNum, item.itemName, item.sortValue, item.flags, item.limitedEdition);
    };
    return WholeAndSorted(db.Call("{call dbo.vorn_Load_CashShopBit}").Rows<SCASH_SHOP_ITEM>(columns),
                          &SCASH_SHOP_ITEM::sortValue);
}

DbRows<SREALIGNMENT_CASH_ITEM> LoadRecommendedItems(CODBCStatement& db)
{
    const auto columns = [](CDbColumns& bind, SREALIGNMENT_CASH_ITEM& item) {
        bind(item.itemNum, item.itemName, item.flags, item.limitedEdition, item.previousOrder);
    };
    return WholeAndSorted(db.Call("{call dbo.vorn_Load_Realignment_CashShop}").Rows<SREALIGNMENT_CASH_ITEM>(columns),
                          &SREALIGNMENT_CASH_ITEM::previousOrder);
}

bool UpdateCashShopItem(CODBCStatement& db, const CashItemInfo& item)
{
    // A limited edition that was NULL is sent as -1.
    return db.Call("{call dbo.vorn_Update_CashShopBit(?,?,?)}", item.itemNum, item.flags, item.LimitedEdition())
        .Succeeded();
}

bool UpdateRecommendedOrder(CODBCStatement& db, std::int32_t itemNum, std::size_t order)
{
    // Orders 0 to 255 pass; 256 gives false before the database is called, where the cast alone
    // would have turned it into 0.
    return std::in_range<std::uint8_t>(order) &&
           db.Call("{call dbo.vorn_Update_Realignment_CashShop(?,?)}", itemNum, static_cast<std::uint8_t>(order))
               .Succeeded();
}
