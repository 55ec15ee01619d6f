/*
 * Decides which cards, shapes and effects an item can be offered, and carries out the changes
 * chosen for it. The GetOffered functions filter the item table by marker and by the target's
 * kind, and return pointers into that table. ApplyItemChanges writes the item first, then adds
 * cards, then removes cards, and keeps a running card count for the log.
 */
#include "accounts/itemeditor/ItemChanges.h"

#include "common/db/ItemRules.h"
#include "common/db/VornDBLogWriter.h"

namespace
{

// The effect parameters that mark shape and effect items.
constexpr std::uint16_t SHAPE_PARAMETER = 194;
constexpr std::uint16_t EFFECT_PARAMETER = 195;

ItemInfoList Fitting(ItemInfoList offered, const ItemInfoRecord& target)
{
    // The offered item's ReqItemKind is matched against the target's own kind, so the order of the
    // arguments matters.
    std::erase_if(offered, [&](const ItemInfoRecord* item) { return !FitsItemKind(item->ReqItemKind, target.Kind); });
    return offered;
}

} // namespace

// Sums the chances of the first ten levels and stops at the first positive sum, which already
// settles that the card is normal. A card without an enchant record counts as normal too.
bool IsHyperCard(const EnchantMap& enchants, std::int32_t cardNum)
{
    const auto found = enchants.find(cardNum);
    if (found == enchants.end())
        return false;
    int sum = 0;
    for (int level = 0; level < HYPER_ENCHANT_LEVEL && sum <= 0; ++level)
        sum += found->second.Columns4To43[level];
    return sum <= 0;
}

// Offers enchant cards, without those that reset enchants. A card must be for all gears or have
// exactly the target's gear mask; a partial overlap is not enough.
ItemInfoList GetOfferedCards(const ItemMap& items, const ItemInfoRecord& target)
{
    ItemInfoList cards;
    for (const auto& [itemNum, card] : items)
        if (card.Kind == ITEMKIND_ENCHANT && !FindDesParameter(card, DES_ENCHANT_INITIALIZE) &&
            (card.ReqUnitKind == GEAR_MASK_ALL || card.ReqUnitKind == target.ReqUnitKind))
            cards.push_back(&card);
    return Fitting(std::move(cards), target);
}

ItemInfoList GetOfferedShapes(const ItemMap& items, const ItemInfoRecord& target)
{
    return Fitting(GetItemsByDesParameter(items, SHAPE_PARAMETER), target);
}

ItemInfoList GetOfferedEffects(const ItemMap& items, const ItemInfoRecord& target)
{
    return Fitting(GetItemsByDesParameter(items, EFFECT_PARAMETER), target);
}

DbRows<EnchantRow> LoadItemEnchants(CODBCStatement& db, const CharacterItemRecord& item)
{
    // The first test relies on the numeric order of the kinds. Other kinds get an empty list with
    // status Ok, so the caller sees no failure.
    if (item.Kind > ITEMKIND_SUPPORT && item.Kind != ITEMKIND_RADAR && item.Kind != ITEMKIND_ACCESSORY_UNLIMITED)
        return {{DbStatus::Ok}, {}};
    return db.Call("{call dbo.vorn_GetEnchantBYItemUID(?)}", item.UniqueNumber)
        .Rows<EnchantRow>(
            [](CDbColumns& bind, EnchantRow& row) { bind(SkipColumns{}, row.EnchantItemNum, row.SequenceNumber); });
}

Failures ApplyItemChanges(CODBCStatement& db, const ItemOwner& owner, const ItemChanges& changes,
                          const EnchantRows& enchants)
{
    const CharacterItemRecord& item = changes.item;
    Failures failures;
    failures.Check(db.Call("{call dbo.vorn_PROCEDURE_080827_0035(?,?,?,?,?, ?)}", item.UniqueNumber, item.CurrentCount,
                           item.EffectItemNum, item.PrefixCodeNum, item.SuffixCodeNum, item.ShapeItemNum)
                       .Succeeded(),
                   "Failed to modify item.");

    // Starts from the count before the changes and is moved by the log lambda, so each log entry
    // carries the count after its own step: 12 cards, 3 added and 2 removed log 15 and then 13.
    std::int32_t enchantCount = item.NumOfEnchants;
    const auto log = [&](std::uint8_t type, std::int32_t card, std::int32_t count) {
        enchantCount += type == LOG_ENCHANT_BY_ADMIN ? count : -count;
        failures.Check(CVornDBLogWriter::InsertLog_Item_Enchant_Change_By_Admin(
                           type, db, owner.characterNumber,
                           {item.UniqueNumber, static_cast<std::int32_t>(item.ItemNum)}, card, count, enchantCount,
                           owner.operatorName),
                       LOG_NOT_WRITTEN);
    };

    std::int32_t added = 0;
    // One call adds one card. Failed calls are not counted, so 5 tries with 1 failure lead to a
    // single log entry for 4.
    for (int i = 0; changes.cardToAdd != 0 && i < changes.addCount; ++i)
        if (failures.Check(db.Call("{call dbo.vorn_PROCEDURE_080827_0036(?,?,?)}", item.UniqueNumber, item.ItemNum,
                                   changes.cardToAdd)
                               .Succeeded(),
                           "Error : Add Enchant Error"))
            ++added;
    if (added > 0)
        log(LOG_ENCHANT_BY_ADMIN, changes.cardToAdd, added);

    const auto remove = [&](std::int32_t card, std::int32_t count) {
        // The list was loaded before the adding, so cards just added are counted on top. A request
        // for 5 where 3 are held logs 3.
        const auto held = static_cast<std::int32_t>(std::ranges::count(enchants, card, &EnchantRow::EnchantItemNum)) +
                          (card == changes.cardToAdd ? added : 0);
        if (failures.Check(
                db.Call("{call dbo.vorn_PROCEDURE_121121_001(?, ?, ?)}", item.UniqueNumber, count, card).Succeeded(),
                "Error : Sub Enchant Error"))
            log(LOG_DISENCHANT_BY_ADMIN, card, std::min(count, held));
    };
    // Goes through the cards loaded earlier, one removal and one log entry per row, so a card
    // added in this same run is not counted among them.
    if (changes.removeAll)
        for (const EnchantRow& row : enchants)
            remove(row.EnchantItemNum, 1);
    else if (changes.cardToRemove != 0)
        remove(changes.cardToRemove, changes.removeCount);
    return failures;
}
