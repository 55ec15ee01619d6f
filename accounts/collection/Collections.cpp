/*
 * Reads and writes an account's armor collection through stored procedures, and works out from the
 * item table what can be added to it. GetMissingShapeItems offers the shapes still to collect,
 * MakeCollectionEntry turns a chosen one into an entry, and UpdateCollection stores it. The lists
 * hold pointers into the item map, so the map must outlive them.
 */
#include "accounts/collection/Collections.h"

#include "common/db/ItemRules.h"
#include "common/util/WholePart.h"

namespace
{

constexpr std::int32_t ARMOR_COLLECTION = 1;

// Effect parameters.
constexpr std::uint16_t SHAPE_PARAMETER = 390;
constexpr std::uint16_t MINUTES_PARAMETER = 501;
constexpr std::uint16_t OPTION_PARAMETER = 600;

} // namespace

ItemInfoList GetMissingShapeItems(const ItemMap& items, const CollectionEntries& entries)
{
    ItemInfoList shapes = GetItemsByDesParameter(items, SHAPE_PARAMETER);
    std::erase_if(shapes, [&](const ItemInfoRecord* item) {
        // The comparison is by look, not by item number: two items with the same ShapeNumber both
        // drop out once either is collected.
        return std::ranges::find(entries, item->ShapeNumber, &SCOLLECTION_INFO::ShapeNum) != entries.end();
    });
    return shapes;
}

ItemInfoList GetOptionItems(const ItemMap& items, std::int32_t shapeNum)
{
    const ItemInfoRecord* shape = GetItemInfo(items, shapeNum);
    ItemInfoList options = GetItemsByDesParameter(items, OPTION_PARAMETER);
    std::erase_if(options, [shape](const ItemInfoRecord* option) {
        // With an unknown shape there is no gear to compare, so each option is dropped and the
        // list comes back empty.
        return !shape || !ShareGearGroup(option->ReqUnitKind, shape->ReqUnitKind);
    });
    return options;
}

SCOLLECTION_INFO MakeCollectionEntry(std::uint32_t accountNumber, const ItemInfoRecord& shapeItem)
{
    // The character number and the option keep their defaults of 0. The item gives its time in
    // minutes and the entry keeps seconds, so 30 becomes 1800; without the parameter it is 0.
    return {.CollectionType = ARMOR_COLLECTION,
            .AccountUniqueNumber = accountNumber,
            .ShapeNum = shapeItem.ShapeNumber,
            .ShapeItemNum = shapeItem.ItemNum,
            .Level = shapeItem.CollectionLevel,
            .RemainSeconds = WholePart<std::int32_t>(FindDesParameter(shapeItem, MINUTES_PARAMETER).value_or(0) * 60)};
}

const char* GetShapeGearText(const ItemMap& items, std::int32_t shapeNum)
{
    // The first group that shares a bit with the mask wins, so an item for several gears shows
    // just one of them.
    if (const ItemInfoRecord* shape = GetItemInfo(items, shapeNum))
        for (const GearGroup& group : GEAR_GROUPS)
            if (shape->ReqUnitKind & group.mask)
                return group.text;
    return "N/A";
}

std::string GetRemainSecondsText(std::int32_t seconds)
{
    // For example, 93784 seconds give "01day 02:03:04".
    return Format("%02dday %02d:%02d:%02d", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

DbRows<SCOLLECTION_INFO> LoadCollections(CODBCStatement& db, std::uint32_t accountNumber)
{
    // Columns are bound by position, so the order in the bind call must stay that of the
    // procedure's result.
    return db.Call("{call dbo.vorn_GetCollectionList(?,?)}", ARMOR_COLLECTION, accountNumber)
        .Rows<SCOLLECTION_INFO>([](CDbColumns& bind, SCOLLECTION_INFO& row) {
            bind(row.CollectionType, row.AccountUniqueNumber, row.CharacterUniqueNumber, row.ShapeNum, row.ShapeItemNum,
                 row.Level, row.RemainSeconds, row.OptionItemNum, row.OptionEnd);
        });
}

bool UpdateCollection(CODBCStatement& db, const SCOLLECTION_INFO& entry)
{
    const GameDateTime& end = entry.OptionEnd;
    // One non-zero part of year, month and day is enough to count as a date; with all three at
    // zero nothing is formatted.
    const std::string endText = end.Year != 0 || end.Month != 0 || end.Day != 0 ? end.GetSQLDateTimeString() : "";
    return db
        .Call("{call dbo.vorn_UpdateCollectionInfo(?,?,?,?,?, ?,?,?,?)}", entry.CollectionType,
              entry.AccountUniqueNumber, entry.CharacterUniqueNumber, entry.ShapeNum, entry.ShapeItemNum, entry.Level,
              entry.RemainSeconds, entry.OptionItemNum, VarChar<30>(endText))
        .Wrote();
}
