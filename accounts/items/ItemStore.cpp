/*
 * Loads, adds and deletes a character's items through stored procedures, and logs the items added
 * and deleted. AddItems and DeleteItems each gather their messages in one Failures object, which
 * the helpers above them fill, and stop at the first failure. A database change comes before its
 * log row, so these runs log no item whose insert or delete failed. Nothing here undoes earlier
 * changes when a later one fails, so a caller has to expect a batch that is only partly done.
 */
#include "accounts/items/ItemStore.h"

#include "accounts/partner/PartnerStore.h"
#include "common/db/ItemRules.h"
#include "common/db/VornDBLogWriter.h"

namespace
{

constexpr const char* NOT_DELETED = "Failed to delete item.";

DbRow<std::int64_t> InsertPartner(CODBCStatement& db, const ItemOwner& owner, std::int32_t itemNum, std::int32_t count)
{
    constexpr std::int32_t NEW_WINDOW_INDEX = 99;
    // Numbers that differ only in their last digit share an index: 7220010 to 7220019 give 722001
    // - 722000 = 1.
    const std::int32_t partnerIndex = itemNum / 10 - 722000;
    return db
        .Call("{call dbo.vorn_InsertStorePetItem(?,?,?,?,?, ?,?,?,?,?, ?,?,?,?)}", owner.accountNumber,
              owner.characterNumber, std::uint8_t{0}, std::uint8_t{0}, count, NEW_WINDOW_INDEX, itemNum,
              std::int16_t{0}, 0, 0, 0.0, 0, 0, partnerIndex)
        .Row<std::int64_t>();
}

bool DBInsertItem(CODBCStatement& db, const ItemOwner& owner, std::int32_t itemNum, std::int32_t count,
                  Failures& failures)
{
    // Both procedures give back the new item's unique number, which the log row needs.
    const auto inserted = IsPartnerItem(itemNum) ? InsertPartner(db, owner, itemNum, count)
                                                 : db.Call("{call dbo.vorn_admin_InsertStoreItemCountable_DB(?, ?, ?)}",
                                                           VarChar<20>(owner.characterName), itemNum, count)
                                                       .Row<std::int64_t>();
    // A call that gives no row counts as 0, and both 0 and -1 are treated as a failed insert. The
    // && then keeps the log from getting a row with such a number. A failed log row also makes the
    // result false, although the item is stored by then.
    const std::int64_t uniqueNumber = inserted.row.value_or(0);
    return failures.Check(inserted && uniqueNumber != 0 && uniqueNumber != -1, "Failed to add item") &&
           failures.Check(CVornDBLogWriter::InsertLog_Item_Trade(T1_FL_LOG_ITEM_ADD_ITEM_BY_ADMIN, db,
                                                                 {owner.characterNumber}, {uniqueNumber, itemNum, 0},
                                                                 count, owner.operatorName, 0),
                          LOG_NOT_WRITTEN);
}

bool DeleteSocketsOf(CODBCStatement& db, const ItemOwner& owner, std::int64_t partner, const CharacterItems& held,
                     Failures& failures)
{
    // The partner's record is the source of its socket items' numbers, so this has to run before
    // the partner itself is deleted.
    const auto loaded = LoadPartner(db, partner);
    if (!failures.Check(loaded.status != DbStatus::CallFailed, "ERROR : PROCEDURE_100615_0573") ||
        !failures.Check(loaded && loaded.row, "ERROR : SQLFetch"))
        return false;
    // Stops at the first false. A socket item that was deleted but could not be logged therefore
    // also ends the run, and the partner stays.
    return std::ranges::all_of(loaded.row->Sockets, [&](std::int64_t socket) {
        return socket == 0 || (failures.Check(DeleteSocketItem(db, socket), NOT_DELETED) &&
                               failures.Check(LogItemDeleted(db, owner, socket, held), LOG_NOT_WRITTEN));
    });
}

bool DeleteItem(CODBCStatement& db, const ItemOwner& owner, const CharacterItemRecord& item, const CharacterItems& held,
                Failures& failures)
{
    // A socket item in the hidden window is fitted in a partner. This function does not empty that
    // partner's socket, so it refuses the item.
    const bool fitted = item.ItemWindowIndex == HIDDEN_WINDOW_INDEX && IsPartnerSocketItem(item.ItemNum);
    if (!failures.Check(item.ItemNum != SPI_ITEM_NUM, "SPI(money) possessed by the character cannot be deleted.") ||
        !failures.Check(!fitted, "This socket item is equiped with Partner. You can remove it from the property of "
                                 "partner equipped with \n socket."))
        return false;
    if (IsPartnerItem(item.ItemNum) && !DeleteSocketsOf(db, owner, item.UniqueNumber, held, failures))
        return false;
    if (!failures.Check(
            db.Call("{call dbo.vorn_DeleteStoreItem(?, ?)}", owner.accountNumber, item.UniqueNumber).Succeeded(),
            NOT_DELETED))
        return false;

    // The item is gone, so the log gets its row even if the cards stay behind.
    failures.Check(db.Call("{call dbo.vorn_PROCEDURE_080827_0034(?)}", item.UniqueNumber).Succeeded(),
                   "Error : Delete Enchant");
    failures.Check(LogItemDeleted(db, owner, item.UniqueNumber, held), LOG_NOT_WRITTEN);
    // False also when the item is gone but its enchants or its log row failed. The object is
    // shared by the whole batch, but DeleteItems stops at the first false, so an entry found here
    // comes from this item.
    return !failures.Any();
}

} // namespace

DbRows<CharacterItemRecord> LoadItems(CODBCStatement& db, const NameText& characterName, const ItemMap& itemMap)
{
    auto loaded = db.Call("{call dbo.vorn_PROCEDURE_080827_0045(?,?,?)}", VarChar<20>(characterName), std::uint8_t{0},
                          std::uint8_t{1})
                      .Rows<CharacterItemRecord>([](CDbColumns& bind, CharacterItemRecord& row) {
                          // The columns are bound by position, so this order has to match that of
                          // the procedure's result.
                          bind(row.UniqueNumber, row.ItemNum, row.PrefixCodeNum, row.SuffixCodeNum, row.ItemStorage,
                               row.Wear, row.ItemWindowIndex, row.CurrentCount, row.EffectItemNum, row.Column10,
                               row.CreatedTime, row.ShapeItemNum, row.UsedTime);
                      });
    for (CharacterItemRecord& item : loaded.rows)
    {
        item.ItemInfo = GetItemInfo(itemMap, static_cast<std::int32_t>(item.ItemNum));
        // An item that the map lacks stays in the list, with a null ItemInfo and no kind or name
        // from the map.
        if (item.ItemInfo)
        {
            item.Kind = item.ItemInfo->Kind;
            item.ItemName = item.ItemInfo->ItemName;
        }
    }
    return loaded;
}

DbRow<std::int32_t> LoadEnchantCount(CODBCStatement& db, std::int64_t uniqueNumber)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0046(?)}", uniqueNumber).Row<std::int32_t>();
}

DbRow<std::int32_t> DBFindStoreItem(CODBCStatement& db, const NameText& characterName, std::int32_t itemNum)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0032(?,?)}", VarChar<20>(characterName), itemNum)
        .Row<std::int32_t>();
}

Failures AddItems(CODBCStatement& db, const ItemOwner& owner, const ItemInfoRecord& item, std::int32_t count)
{
    Failures failures;
    if (!failures.Check(item.ItemNum != SPI_ITEM_NUM, "SPI(money) cannot be added."))
        return failures;

    if (IsCountableKind(item.Kind))
    {
        const auto held = DBFindStoreItem(db, owner.characterName, item.ItemNum);
        // The first check tells a failed lookup from a count of none. Without it a failed call
        // would read as 0, and a second stack could be inserted beside the first.
        if (failures.Check(static_cast<bool>(held), "Error finding item") &&
            failures.Check(held.row.value_or(0) <= 0, "Selected item already exists, so modify the amount."))
            DBInsertItem(db, owner, item.ItemNum, count, failures);
        return failures;
    }
    // Each pass stores and logs one item: a count of 3 makes three inserts, and for a weapon each
    // carries WeaponCount as its amount. A count of 0 or less inserts nothing and reports no
    // failure.
    for (int i = 0; i < count && !failures.Any(); ++i)
        DBInsertItem(db, owner, item.ItemNum, IsWeaponKind(item.Kind) ? item.WeaponCount : 1, failures);
    return failures;
}

Failures DeleteItems(CODBCStatement& db, const ItemOwner& owner, const CharacterItems& doomed,
                     const CharacterItems& held)
{
    Failures failures;
    for (const CharacterItemRecord& item : doomed)
        if (!DeleteItem(db, owner, item, held, failures))
            break;
    return failures;
}

bool DeleteSocketItem(CODBCStatement& db, std::int64_t uniqueNumber)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0033(?)}", uniqueNumber).Succeeded();
}

bool LogItemDeleted(CODBCStatement& db, const ItemOwner& owner, std::int64_t uniqueNumber, const CharacterItems& held)
{
    const auto item = std::ranges::find(held, uniqueNumber, &CharacterItemRecord::UniqueNumber);
    // An item that is not in `held` has no known number or amount to log, so it passes without a
    // row. Otherwise the row gets the held amount and then 0, the reverse of an added item, which
    // gets 0 and then its count.
    return item == held.end() ||
           CVornDBLogWriter::InsertLog_Item_Trade(
               T1_FL_LOG_ITEM_DEL_ITEM_BY_ADMIN, db, {owner.characterNumber},
               {uniqueNumber, static_cast<std::int32_t>(item->ItemNum), item->CurrentCount}, 0, owner.operatorName, 0);
}
