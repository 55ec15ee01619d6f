#include "accounts/arena/ArenaSources.h"

namespace
{

using Character = SARENA_SOURCE_CHARACTER;
using Item = SARENA_SOURCE_ITEM;

template <class Record>
const char* Keep(DbRows<Record> loaded, std::vector<Record>& rows, const char* callFailed, const char* fetchFailed)
{
    rows = std::move(loaded.rows);
    return loaded ? nullptr : loaded.status == DbStatus::CallFailed ? callFailed : fetchFailed;
}

const char* LoadValues(CODBCStatement& db, Character& character)
{
    const ArenaPreset::Character preset = character.Preset;
    const auto loaded = db.Call("{call dbo.arena_Get_Arena_SoruceCharacterInfo(?)}", VarChar<20>(NameText(preset.name)))
                            .Row<Character>([](CDbColumns& bind, Character& c) {
                                bind(c.UniqueNumber, SkipColumns{}, c.UnitKind, c.AttackPart, c.DefensePart, c.FuelPart,
                                     c.SoulPart, c.ShieldPart, c.DodgePart, c.Level, c.Experience, c.BodyCondition,
                                     c.Propensity, c.Status, c.HP, c.DP, c.SP, c.EP, c.BonusStat, c.BonusStatPoint);
                            });
    if (loaded.status == DbStatus::CallFailed)
        return "ERROR : PROCEDURE_GET_CHARACTERINFO";
    if (!loaded || !loaded.row)
        return "ERROR : Character SQLFetch";
    character = *loaded.row;
    character.Preset = preset;
    return nullptr;
}

const char* LoadSkills(CODBCStatement& db, Character& character)
{
    return Keep(
        db.Call("{call dbo.arena_Get_Arena_SoruceCharacterInfo_Skill(?)}", character.UniqueNumber).Rows<std::int32_t>(),
        character.Skills, "ERROR : PROCEDURE_GET_SKILLINFO", "ERROR : Skill SQLFetch");
}

const char* LoadItems(CODBCStatement& db, Character& character)
{
    return Keep(db.Call("{call dbo.arena_Get_Arena_SoruceCharacterInfo_Item(?)}", character.UniqueNumber)
                    .Rows<Item>([](CDbColumns& bind, Item& row) {
                        bind(row.UniqueNumber, row.ItemStorage, row.Wear, row.CurrentCount, row.ItemWindowIndex,
                             row.ItemNum, row.PrefixCodeNum, row.SuffixCodeNum, row.CurrentEndurance);
                    }),
                character.Items, "ERROR : PROCEDURE_GET_ITEMINFO", "ERROR : Item SQLFetch");
}

const char* DBLoadSourceItemEnchant(CODBCStatement& db, Item& item)
{
    return Keep(
        db.Call("{call dbo.arena_Get_Arena_SoruceCharacterInfo_Enchant(?)}", item.UniqueNumber)
            .Rows<Item::Enchant>([](CDbColumns& bind, Item::Enchant& row) { bind(row.CardCount, row.EnchantItemNum); }),
        item.Enchants, "ERROR : PROCEDURE_GET_ENCHANTINFO", "ERROR : Enchant SQLFetch");
}

} // namespace

const char* DBLoadSourceCharacter(CODBCStatement& db, SARENA_SOURCE_CHARACTER& character)
{
    for (const auto load : {LoadValues, LoadSkills, LoadItems})
        if (const char* failure = load(db, character))
            return failure;
    for (Item& item : character.Items)
        if (const char* failure = DBLoadSourceItemEnchant(db, item))
            return failure;
    return nullptr;
}
