/*
 * Reads the reference tables, accounts, characters and influence leaders through stored
 * procedures. Results carry success apart from content, so a query that finds no row is not a
 * failure. The item tables are loaded together, while their index by name is built on demand from
 * the loaded items.
 */
#include "accounts/user/UserStore.h"

ItemTables LoadItemTables(CODBCStatement& db, const CLocalization& localization)
{
    ItemTables tables;
    const DbResult items = CVornDBHelper::LoadItemInfo(db, tables.items, localization);
    const DbResult rares = CVornDBHelper::LoadRareItemInfo(db, tables.rares, localization, &tables.raresByName);
    const DbResult enchants = CVornDBHelper::LoadEnchantInfo(db, tables.enchants);
    // Each of the three loads runs even if an earlier one failed, so whatever could be read is
    // there, but one failure is enough to make this false.
    tables.complete = items && rares && enchants;
    return tables;
}

const ItemNameMap& ItemTables::ItemsByName() const
{
    // The index is built once and kept, so items must be loaded before the first call, and later
    // changes to them would not show in it.
    if (!m_itemsByName)
        m_itemsByName = CVornDBHelper::IndexItemsByName(items);
    return *m_itemsByName;
}

DbRows<FoundCharacter> FindCharacters(CODBCStatement& db, const AccountQuery& query)
{
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0037(?,?,?,?)}", VarChar<20>(query.accountName), query.accountNumber,
              VarChar<20>(query.characterName), query.characterNumber)
        .Rows<FoundCharacter>([](CDbColumns& bind, FoundCharacter& row) {
            // The names find the account and the character again; cut, they would find none, or another whose name
            // is the shorter.
            bind(Whole(row.accountName), row.accountNumber, Whole(row.characterName));
        });
}

DbRow<std::uint16_t> LoadAccountType(CODBCStatement& db, const NameText& accountName)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0041(?)}", VarChar<20>(accountName)).Row<std::uint16_t>();
}

DbRow<SCHARACTER> LoadCharacter(CODBCStatement& db, const NameText& characterName)
{
    constexpr std::uint32_t COLUMN62_MASK = 0x7F7F;
    DbRow<SCHARACTER> result =
        db.Call("{call dbo.vorn_admin_GetCharacterByCharacterName(?)}", VarChar<20>(characterName))
            .Row<SCHARACTER>(CVornDBHelper::BindCharacterColumns);
    if (result.row)
    {
        result.row->AccountName = NameText::Whole(ToLowerCase(result.row->AccountName));
        // The mask clears the top bit of each of the two low bytes and everything above them:
        // 0x8081 becomes 0x0001.
        result.row->Column62 &= COLUMN62_MASK;
    }
    return result;
}

bool LoadInfluenceLeaders(CODBCStatement& db, std::uint8_t influence, InfluenceLeaders& leaders)
{
    constexpr std::array<FormatText, 3> CALLS{"{call dbo.vorn_PROCEDURE_080827_0042(?)}",
                                              "{call dbo.vorn_PROCEDURE_080827_0043(?)}",
                                              "{call dbo.vorn_PROCEDURE_080827_0044(?)}"};
    // Emptying all three first keeps leaders of an earlier call from staying. If the second call
    // fails, the first leader is set and the other two are empty.
    leaders = {};
    for (std::size_t rank = 0; rank < leaders.size(); ++rank)
    {
        const auto result =
            db.Call(CALLS[rank], influence).Row<InfluenceLeader>([](CDbColumns& bind, InfluenceLeader& row) {
                bind(row.CharacterName, row.UniqueNumber);
            });
        if (!result)
            return false;
        // A rank that nobody holds gives no row and becomes an empty leader, and the loop goes on.
        leaders[rank] = result.row.value_or(InfluenceLeader{});
    }
    return true;
}
