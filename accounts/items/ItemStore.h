#pragma once

#include "accounts/items/CharacterItems.h"

/// Whose items change, and who changes them.
struct ItemOwner
{
    NameText accountName;
    std::uint32_t accountNumber = 0;
    NameText characterName;
    std::uint32_t characterNumber = 0;
    NameText operatorName;
};

/// Without their enchant counts. The records point into the map.
DbRows<CharacterItemRecord> LoadItems(CODBCStatement& db, const NameText& characterName, const ItemMap& itemMap);
DbRow<std::int32_t> LoadEnchantCount(CODBCStatement& db, std::int64_t uniqueNumber);
/// How many of the item the character holds.
DbRow<std::int32_t> DBFindStoreItem(CODBCStatement& db, const NameText& characterName, std::int32_t itemNum);

/// Stores and logs one stack, or `count` single items. Stops at the first failure.
Failures AddItems(CODBCStatement& db, const ItemOwner& owner, const ItemInfoRecord& item, std::int32_t count);

/// Deletes and logs the items, each with its enchants and a partner with its socket items, which are looked up in
/// `held`. Stops at the first that fails or may not be deleted.
Failures DeleteItems(CODBCStatement& db, const ItemOwner& owner, const CharacterItems& doomed,
                     const CharacterItems& held);

[[nodiscard]] bool DeleteSocketItem(CODBCStatement& db, std::int64_t uniqueNumber);
/// Writes a row if the item is among those held.
[[nodiscard]] bool LogItemDeleted(CODBCStatement& db, const ItemOwner& owner, std::int64_t uniqueNumber,
                                  const CharacterItems& held);
