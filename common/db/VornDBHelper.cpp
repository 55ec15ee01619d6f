#include "common/db/VornDBHelper.h"

#include "common/text/ShortText.h"
#include "common/util/SystemLogManager.h"

namespace
{

constexpr std::size_t MAX_NAME_IN_KEY = 32;

template <class Record>
void BindEffects(CDbColumns& bind, Record& record)
{
    for (std::size_t i = 0; i < Record::EFFECT_COUNT; ++i)
        bind(record.DesParameter[i], record.ParameterValue[i]);
}

void BindItem(CDbColumns& bind, ItemInfoRecord& r)
{
    bind(r.ItemNum, r.Kind, r.ItemName, r.Column4, r.Column5, r.Column6, r.Columns7To12, r.ReqUnitKind, r.Column14,
         r.Column15, r.ReqItemKind, r.Column17, r.Column18, r.Column19, r.Column20, r.Column21, r.Column22, r.Column23,
         r.Column24, r.Column25, r.LifetimeHours, r.Column27, r.WeaponCount, r.Column29, r.Column30, r.Column31,
         r.Column32);
    BindEffects(bind, r);
    bind(r.Column49, r.Time, r.Columns51To53, r.Column54, r.Column55, r.ShapeNumber, r.Column57, r.Column58, r.Column59,
         r.Column60, r.Column61, r.Column62, r.Column63, r.Column64, r.Column65, r.CollectionLevel, r.Column67,
         r.Columns68To71, r.ItemAttribute, r.Column73, r.Column74, r.Column75, r.Description, r.Column77, r.Column78,
         r.Column79);
}

void BindRare(CDbColumns& bind, RareItemInfoRecord& r)
{
    bind(r.RareCode, r.RareName, r.Column3, r.Column4, r.Column5, r.ReqItemKind, r.Column7, r.Column8, r.Column9,
         r.Column10, r.Column11, r.Column12);
    BindEffects(bind, r);
    bind(r.Column31);
}

struct MonsterRow : MonsterListRecord
{
    std::uint16_t wideColumn24 = 0;
};

void BindMonster(CDbColumns& bind, MonsterRow& r)
{
    bind(r.MonsterUnitKind, r.MonsterName, r.Column3, SkipColumns{}, r.Column5, SkipColumns{18}, r.wideColumn24,
         SkipColumns{4}, r.Column29, SkipColumns{2}, r.Column32, SkipColumns{4}, r.Column37, r.Column38, r.Column39,
         r.Column40, SkipColumns{3}, r.Column44, SkipColumns{5}, r.Column50, SkipColumns{4}, r.Column55,
         SkipColumns{2});
}

/// Under "<name> <number>", which becomes the record's name too. Put together by hand: this runs for each of tens of
/// thousands of items.
void AddByName(ItemNameMap& itemsByName, ItemInfoRecord& item)
{
    std::string key(CutAtCharacter(item.ItemName, MAX_NAME_IN_KEY));
    key.append(1, ' ').append(ShortText::Number(item.ItemNum));
    item.ItemName = key;
    itemsByName.try_emplace(std::move(key), item);
}

} // namespace

DbResult CVornDBHelper::LoadItemInfo(CODBCStatement& db, ItemMap& items, const CLocalization& localization,
                                     ItemNameMap* itemsByName)
{
    items.clear();
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0056}")
        .ForEach<ItemInfoRecord>(BindItem, [&](ItemInfoRecord& item) {
            localization.ItemLocalization(item.ItemNum, item.ItemName, &item.Description);
            items.emplace_hint(items.end(), item.ItemNum, item); // The procedure gives them in order of number.
            if (!itemsByName)
                return;
            AddByName(*itemsByName, item);
        });
}

ItemNameMap CVornDBHelper::IndexItemsByName(const ItemMap& items)
{
    ItemNameMap itemsByName;
    for (const auto& [number, item] : items)
    {
        ItemInfoRecord copy = item;
        AddByName(itemsByName, copy);
    }
    return itemsByName;
}

DbResult CVornDBHelper::LoadEnchantInfo(CODBCStatement& db, EnchantMap& enchants)
{
    enchants.clear();
    DbResult result =
        db.Call("{call dbo.vorn_PROCEDURE_080827_0057}")
            .ForEach<EnchantInfoRecord>(
                [](CDbColumns& bind, EnchantInfoRecord& r) {
                    bind(r.EnchantItemNum, r.Column2, r.Column3, r.Columns4To43);
                },
                [&](const EnchantInfoRecord& enchant) { enchants.emplace(enchant.EnchantItemNum, enchant); });
    // The code goes out as an int, as through the C varargs of a printf: SQL_ERROR shows as 0xFFFFFFFF.
    if (result.status == DbStatus::FetchFailed)
        SystemLogPrintf("[ERROR] CVornDBHelper::LoadEnchantInfo# error !! ObjectCount(%d) ret(0x%X) \r\n",
                        std::exchange(result.rowCount, 0), int{result.returnCode});
    return result;
}

DbResult CVornDBHelper::LoadRareItemInfo(CODBCStatement& db, RareMap& rares, const CLocalization& localization,
                                         RareNameMap* raresByName)
{
    rares.clear();
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0059}")
        .ForEach<RareItemInfoRecord>(BindRare, [&](RareItemInfoRecord& rare) {
            localization.RareItemInfoLocalization(rare.RareCode, rare.RareName);
            rares.emplace(rare.RareCode, rare);
            if (raresByName)
                raresByName->emplace(rare.RareName.String(), rare);
        });
}

DbResult CVornDBHelper::LoadMonsterInfo(CODBCStatement& db, MonsterList& monsters, const CLocalization& localization)
{
    monsters.clear();
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0062}").ForEach<MonsterRow>(BindMonster, [&](MonsterRow& monster) {
        localization.MonsterLocalization(monster.MonsterUnitKind, monster.MonsterName);
        monster.Column24 = static_cast<std::uint8_t>(monster.wideColumn24);
        monsters.push_back(monster);
    });
}

DbResult CVornDBHelper::LoadEventMonster(std::vector<EventMonsterRecord>& events, CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0073}")
        .ForEach<EventMonsterRecord>(
            [](CDbColumns& bind, EventMonsterRecord& r) {
                bind(r.EventMonsterUID, r.ServerGroupID, r.StartTime, r.EndTime, r.MapIndex, r.ReqMinLevel,
                     r.ReqMaxLevel, r.ExceptMonster, r.MonsterNum, r.MonsterCount, r.DelayTime, r.Probability);
            },
            [&](const EventMonsterRecord& event) { events.push_back(event); });
}

DbResult CVornDBHelper::GetChannelingServerInfo(CODBCStatement& db, std::vector<ChannelingServerRecord>& servers)
{
    struct Row : ChannelingServerRecord
    {
        std::string code;
    };
    return db.Call("{call dbo.vorn_GetChannelingServerInfo}")
        .ForEach<Row>([](CDbColumns& bind, Row& r) { bind(r.ServerID, r.code, r.ServerName); },
                      [&](Row& server) {
                          server.ServerCode = server.code[0];
                          servers.push_back(server);
                      });
}

void CVornDBHelper::BindCharacterColumns(CDbColumns& bind, SCHARACTER& c)
{
    bind(c.UniqueNumber, Whole(c.CharacterName), Whole(c.AccountName), c.AccountUniqueNumber, c.Gender, c.Race,
         c.UnitKind, c.InfluenceType, c.SelectableInfluence, c.Column10);
    bind(c.Column11, c.AutoStatType, c.AttackPart, c.DefensePart, c.FuelPart, c.SoulPart, c.ShieldPart, c.DodgePart,
         c.GuildName, c.GuildUniqueNumber);
    bind(c.Level, c.Experience, c.DownExperience, c.DownSPI, c.BodyCondition, c.Propensity, c.Status, c.PvPWin,
         c.PvPLose, c.StartCityMapIndex);
    bind(c.HP, c.DP, c.SP, c.EP, c.Column35, c.Column36, c.Column37, c.PositionX, c.PositionY, c.PositionZ);
    bind(c.MapIndex, c.ChannelIndex, c.MaxLevel, c.CurrentHP, c.CurrentDP, c.CurrentSP, c.CurrentEP, c.BonusStat,
         c.BonusStatPoint, c.Column50);
    bind(c.RacingPoint, c.TotalPlayTime, c.CreatedTime, c.LastConnectedTime, c.Column55, c.ArenaWP, c.ArenaCWP,
         c.ArenaWin, c.ArenaLose, c.ArenaDisconnect);
    bind(c.PCBangTotalPlayTime, c.Column62, c.NickName);
}
