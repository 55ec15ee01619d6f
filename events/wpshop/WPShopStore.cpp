/*
 * Reads the shop's items and changes the stored list of hidden ones. To replace that list, call
 * ShowAllWPShopItems first, then HideWPShopItem for each item to hide.
 */
#include "events/wpshop/WPShopStore.h"

DbRows<SWP_SHOP_ITEM> LoadWPShopItems(CODBCStatement& db)
{
    struct Row : SWP_SHOP_ITEM
    {
        // The query's flag means the opposite of IsShowItem, so it is bound here and negated on
        // copying.
        bool hidden = false;
    };
    std::vector<SWP_SHOP_ITEM> items;
    const DbResult result =
        db.Call("{call dbo.vorn_LoadWPShopItemList}")
            .ForEach<Row>([](CDbColumns& bind, Row& row) { bind(row.itemNum, row.price, row.hidden); },
                          [&](const Row& row) {
                              items.push_back({row.itemNum, row.price, !row.hidden});
                          });
    // Rows that arrived before a failure are dropped.
    if (!result)
        items.clear();
    return {result, std::move(items)};
}

bool ShowAllWPShopItems(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_DeleteWPShopItemList}").Succeeded();
}

bool HideWPShopItem(CODBCStatement& db, std::int32_t itemNum)
{
    return db.Call("{call dbo.vorn_InsertWPShopItemList(?)}", itemNum).Succeeded();
}
