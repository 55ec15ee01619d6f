#pragma once

#include "accounts/items/CharacterItems.h"

/// One armor shape that an account has collected.
struct SCOLLECTION_INFO
{
    std::int32_t CollectionType = 0;
    std::uint32_t AccountUniqueNumber = 0;
    std::uint32_t CharacterUniqueNumber = 0;
    std::int32_t ShapeNum = 0;     ///< The item that has the look.
    std::int32_t ShapeItemNum = 0; ///< The item that gave it.
    std::uint8_t Level = 0;        ///< 0 marks a deleted entry.
    std::int32_t RemainSeconds = 0;
    std::int32_t OptionItemNum = 0; ///< Of a monthly armor event; 0 for none.
    GameDateTime OptionEnd;
};

using CollectionEntries = std::vector<SCOLLECTION_INFO>;

/// The shape items whose shape is not among the entries.
ItemInfoList GetMissingShapeItems(const ItemMap& items, const CollectionEntries& entries);
/// The option items that suit the gear of the shape.
ItemInfoList GetOptionItems(const ItemMap& items, std::int32_t shapeNum);
SCOLLECTION_INFO MakeCollectionEntry(std::uint32_t accountNumber, const ItemInfoRecord& shapeItem);

/// "N/A" for an item that is unknown, or made for no gear.
const char* GetShapeGearText(const ItemMap& items, std::int32_t shapeNum);
std::string GetRemainSecondsText(std::int32_t seconds);

DbRows<SCOLLECTION_INFO> LoadCollections(CODBCStatement& db, std::uint32_t accountNumber);
/// Adds, changes or, with level 0, deletes.
[[nodiscard]] bool UpdateCollection(CODBCStatement& db, const SCOLLECTION_INFO& entry);
