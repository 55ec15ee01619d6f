/*
 * Wraps the stored procedures for guilds, one function for each. The loaders bind a result's
 * columns to a record's fields by position and return the rows with the outcome of the call; the
 * store functions return only whether it succeeded. All work on the caller's statement and keep no
 * state of their own.
 */
#include "war/guild/GuildStore.h"

#include "war/guild/GuildMark.h"

// A mark is a field of fixed size: a shorter file reads as zeros beyond its end.

DbRow<SGUILD_INFO> LoadGuild(CODBCStatement& db, const GuildNameText& name, std::uint32_t guildUid)
{
    auto result =
        db.Call("{call dbo.vorn_PROCEDURE_080827_0017(?,?)}", VarChar<30>(name), guildUid)
            .Row<SGUILD_INFO>([](CDbColumns& bind, SGUILD_INFO& row) {
                // The order here is the order of the result's columns, so a field cannot be moved
                // without changing the procedure. Whole keeps a name that fills its column from
                // being cut, which matters as StoreGuild may send it back.
                bind(row.GuildUID, Whole(row.GuildName), row.MasterCharacterUID, row.MemberCapacity, row.GuildState,
                     row.DismemberDate, row.MarkVersion, row.MarkSize, row.BattleWinCount, row.BattleLossCount,
                     row.TotalFame, row.MonthlyFame, row.MarkImage, row.MarkState, row.MemberCardCashPrice);
            });
    if (result.row)
        result.row->MarkImage.resize(GUILD_MARK_SIZE);
    return result;
}

DbRows<SGUILD_MARK_WAITING> LoadWaitingMarks(CODBCStatement& db)
{
    // The procedure gets the state as a parameter, so the same call could list marks in another
    // state.
    auto result = db.Call("{call dbo.vorn_PROCEDURE_080827_0054(?)}", GUILD_MARK_WAITING)
                      .Rows<SGUILD_MARK_WAITING>([](CDbColumns& bind, SGUILD_MARK_WAITING& row) {
                          bind(row.GuildUID, Whole(row.GuildName), row.MarkImage, row.MarkState);
                      });
    for (SGUILD_MARK_WAITING& mark : result.rows)
        mark.MarkImage.resize(GUILD_MARK_SIZE);
    return result;
}

DbRows<GuildMember> LoadGuildMembers(CODBCStatement& db, std::uint32_t guildUid)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0019(?)}", guildUid)
        .Rows<GuildMember>([](CDbColumns& bind, GuildMember& row) {
            // A name that fills its column is shown whole: cut, it would read as another's.
            bind(Whole(row.accountName), Whole(row.characterName), row.unitKind, row.influence, row.level, row.fame,
                 row.pvpWins, row.pvpLosses, row.rank);
        });
}

// Reads the items in a guild's storage and completes them from the item map. ItemInfo points into
// that map, so the map must outlive the rows.
DbRows<CharacterItemRecord> LoadGuildItems(CODBCStatement& db, std::uint32_t guildUid, const ItemMap& items)
{
    constexpr std::uint8_t GUILD_STORAGE = 2;
    auto result = db.Call("{call dbo.vorn_PROCEDURE_080827_0020(?,?)}", guildUid, GUILD_STORAGE)
                      .Rows<CharacterItemRecord>([](CDbColumns& bind, CharacterItemRecord& row) {
                          bind(row.UniqueNumber, row.ItemNum, row.PrefixCodeNum, row.SuffixCodeNum, row.ItemStorage,
                               row.Wear, row.ItemWindowIndex, row.CurrentCount, row.EffectItemNum, row.Column10,
                               row.CreatedTime, row.ShapeItemNum);
                      });
    // The rows hold only the item's number; its kind and name come from the map.
    for (CharacterItemRecord& item : result.rows)
        if (const auto found = items.find(static_cast<std::int32_t>(item.ItemNum)); found != items.end())
        {
            item.ItemInfo = &found->second;
            item.Kind = found->second.Kind;
            item.ItemName = found->second.ItemName;
        }
    // Runs after the lookup, since a null ItemInfo is what marks an item the map lacks. Readers of
    // the result can thus count on ItemInfo.
    std::erase_if(result.rows, [](const CharacterItemRecord& item) { return !item.ItemInfo; });
    return result;
}

// LoadGuildItems does not bind NumOfEnchants, so the count takes this further call for each item.
DbRow<std::int32_t> LoadGuildItemEnchantCount(CODBCStatement& db, std::int64_t itemUniqueNumber)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0021(?)}", itemUniqueNumber).Row<std::int32_t>();
}

DbResult FindGuildName(CODBCStatement& db, const GuildNameText& name)
{
    // Binds no columns and ignores each row, as only the presence of a row matters.
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0022(?)}", VarChar<30>(name))
        .ForEach<int>([](CDbColumns&, int&) {}, [](int) {});
}

// Sends three fields; changes to others, such as the fame or the mark's image, are not stored.
bool StoreGuild(CODBCStatement& db, const SGUILD_INFO& guild)
{
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0023(?,?,?)}", guild.GuildUID, VarChar<30>(guild.GuildName),
              guild.MarkState)
        .Succeeded();
}

// A separate call from StoreGuild, so a rename needs both.
bool SpreadGuildName(CODBCStatement& db, const SGUILD_INFO& guild)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0024(?,?)}", guild.GuildUID, VarChar<30>(guild.GuildName))
        .Succeeded();
}

// Sends no name, so approving a mark cannot bring back a guild name that was read earlier.
bool StoreMarkState(CODBCStatement& db, std::uint32_t guildUid, GuildMarkState state)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0055(?,?)}", guildUid, state).Succeeded();
}
