#pragma once

#include "common/db/ODBCStatement.h"

struct SWP_SHOP_ITEM
{
    std::int32_t itemNum = 0;
    std::int32_t price = 0;
    bool IsShowItem = false;
};

/// Everything that the shop can sell. The list is empty unless all of it arrived.
DbRows<SWP_SHOP_ITEM> LoadWPShopItems(CODBCStatement& db);

// The database keeps a list of the items that the shop does not show.
[[nodiscard]] bool ShowAllWPShopItems(CODBCStatement& db);
[[nodiscard]] bool HideWPShopItem(CODBCStatement& db, std::int32_t itemNum);
