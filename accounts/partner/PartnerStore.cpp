/*
 * Stored procedure calls that load a partner and its level table, save it, and log a change. A
 * load binds result columns strictly by position, and a save passes its parameters the same way,
 * so the order in each call must match the procedure. The sockets are saved by
 * UpdatePartnerSockets and the other fields by UpdatePartner, so a full save takes both calls.
 */
#include "accounts/partner/PartnerStore.h"

DbRow<SPET_INFO> LoadPartner(CODBCStatement& db, std::int64_t uniqueNumber)
{
    return db.Call("{call dbo.vorn_Load_td_petInfo(?)}", uniqueNumber)
        .Row<SPET_INFO>([](CDbColumns& bind, SPET_INFO& row) {
            // The bind calls run on through the result columns: the pairs come interleaved as
            // slot, value, slot, value, and the slots follow the last pair.
            bind(row.UniqueNumber, row.Type, Whole(row.Name), row.Level, row.Experience, row.Column6, row.Column7,
                 row.Sockets);
            for (std::size_t i = 0; i < row.PairedSlots.size(); ++i)
                bind(row.PairedSlots[i], row.PairedValues[i]);
            bind(row.Slots);
        });
}

DbResult LoadPartnerLevels(CODBCStatement& db, std::uint32_t type, PartnerLevelTable& table)
{
    struct LevelRow
    {
        std::uint32_t level = 0;
        std::uint32_t experience = 0;
    };
    // Cleared before the call, so levels that the procedure does not return read 0, as does the
    // whole table after a failure.
    table = {};
    // The plain partner has no table of its own, and borrows that of the next type.
    return db.Call("{call dbo.vorn_Load_ti_petLevel(?)}", type == PLAIN_PARTNER_TYPE ? type + 1 : type)
        .ForEach<LevelRow>([](CDbColumns& bind, LevelRow& row) { bind(SkipColumns{}, row.level, row.experience); },
                           [&table](const LevelRow& row) {
                               // A level beyond the table is dropped instead of written past its
                               // end.
                               if (row.level < table.size())
                                   table[row.level] = row.experience;
                           });
}

bool HideSocketItem(CODBCStatement& db, std::int64_t uniqueNumber)
{
    return db.Call("{call dbo.vorn_UpdateItemWindowList(?, ?, ?)}", uniqueNumber, std::uint8_t{0}, HIDDEN_WINDOW_INDEX)
        .Succeeded();
}

bool UpdatePartnerSockets(CODBCStatement& db, const SPET_INFO& partner)
{
    return db.Call("{call dbo.vorn_Update_PetSocket(?,?,?,?,? ,?,?)}", partner.UniqueNumber, partner.Sockets)
        .Succeeded();
}

bool UpdatePartner(CODBCStatement& db, const SPET_INFO& p)
{
    // Yields two parameters, slot then value. The three pairs fill six of the 18 placeholders,
    // after the six single values.
    const auto pair = [&p](std::size_t i) { return std::tuple{p.PairedSlots[i], double{p.PairedValues[i]}}; };
    return db
        .Call("{call dbo.vorn_Update_PetInfo(?,?,?,?,? ,?,?,?,?,? ,?,?,?,?,? ,?,?,?)}", p.UniqueNumber,
              static_cast<double>(p.Experience), p.Level, VarChar<40>(p.Name), p.Column6, p.Column7, pair(0), pair(1),
              pair(2), p.Slots)
        .Succeeded();
}

bool LogPartnerChange(CODBCStatement& db, const ItemOwner& owner, const SPET_INFO& before, const SPET_INFO& after)
{
    // Old and new socket alternate, so the six tuples fill the last 12 of the 23 placeholders.
    std::array<std::tuple<std::int64_t, std::int64_t>, 6> sockets;
    for (std::size_t i = 0; i < sockets.size(); ++i)
        sockets[i] = {before.Sockets[i], after.Sockets[i]};
    return db
        .Call("{call dbo.vorn_log_Insert_pet_info_updata(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}",
              owner.accountNumber, owner.characterNumber, VarChar<20>(owner.operatorName), before.UniqueNumber,
              before.Type, VarChar<40>(before.Name), VarChar<40>(after.Name), before.Level, after.Level,
              static_cast<double>(before.Experience), static_cast<double>(after.Experience), sockets)
        .Succeeded();
}
