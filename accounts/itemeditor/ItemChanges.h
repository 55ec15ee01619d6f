#pragma once

#include "accounts/items/ItemStore.h"

inline constexpr int MAX_ENCHANT_COUNT = 40;
/// A hyper card only goes on top of so many others.
inline constexpr int HYPER_ENCHANT_LEVEL = 10;

/// One card on an item.
struct EnchantRow
{
    std::int32_t EnchantItemNum = 0;
    std::uint64_t SequenceNumber = 0;
};

using EnchantRows = std::vector<EnchantRow>;

/// What the operator chose in the item editor.
struct ItemChanges
{
    CharacterItemRecord item; ///< With its new count, options, effect and shape.
    std::int32_t cardToAdd = 0;
    std::int32_t addCount = 1;
    std::int32_t cardToRemove = 0;
    std::int32_t removeCount = 1;
    bool removeAll = false;
};

/// A card that has no chance at any of the first ten levels.
bool IsHyperCard(const EnchantMap& enchants, std::int32_t cardNum);
ItemInfoList GetOfferedCards(const ItemMap& items, const ItemInfoRecord& target);
ItemInfoList GetOfferedShapes(const ItemMap& items, const ItemInfoRecord& target);
ItemInfoList GetOfferedEffects(const ItemMap& items, const ItemInfoRecord& target);

/// Makes no call for a kind that takes no cards.
DbRows<EnchantRow> LoadItemEnchants(CODBCStatement& db, const CharacterItemRecord& item);

/// Every step runs, whichever failed before it. The log counts only the cards that really came or went.
Failures ApplyItemChanges(CODBCStatement& db, const ItemOwner& owner, const ItemChanges& changes,
                          const EnchantRows& enchants);
