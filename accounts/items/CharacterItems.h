#pragma once

#include "accounts/user/UserStore.h"
#include "common/db/ItemRules.h"

// The rules of a character's item list.

inline constexpr std::int32_t SPI_ITEM_NUM = 7000022;

using CharacterItems = std::vector<CharacterItemRecord>;
/// They point into an item map.
using ItemInfoList = std::vector<const ItemInfoRecord*>;

bool IsPartnerItem(std::int64_t itemNum);
bool IsPartnerSocketItem(std::int64_t itemNum);

/// Null if the map lacks the item.
const ItemInfoRecord* GetItemInfo(const ItemMap& items, std::int32_t itemNum);
/// "N/A" if the map lacks the item.
std::string GetItemName(const ItemMap& items, std::int32_t itemNum);
/// By ascending item number.
ItemInfoList GetItemsByDesParameter(const ItemMap& items, std::uint16_t parameter);

std::string GetRemainTimeText(const CharacterItemRecord& item, const GameDateTime& now);
/// The cells of the item's row, which is the nth.
std::vector<std::string> GetItemRow(const CharacterItemRecord& item, std::size_t nth, const RareMap& rares,
                                    const GameDateTime& now);
