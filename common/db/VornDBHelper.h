#pragma once

#include "common/db/GameRecords.h"
#include "common/db/ODBCStatement.h"
#include "common/text/Localization.h"

/// Loads of the game's reference data. Of rows with the same key the first is kept, and all are counted.
/// After a failed fetch the containers hold the rows that came before it.
class CVornDBHelper
{
public:
    // These four empty their container first; a name map is added to.
    static DbResult LoadItemInfo(CODBCStatement& db, ItemMap& items, const CLocalization& localization,
                                 ItemNameMap* itemsByName = nullptr);
    static DbResult LoadEnchantInfo(CODBCStatement& db, EnchantMap& enchants);
    static DbResult LoadRareItemInfo(CODBCStatement& db, RareMap& rares, const CLocalization& localization,
                                     RareNameMap* raresByName = nullptr);
    static DbResult LoadMonsterInfo(CODBCStatement& db, MonsterList& monsters, const CLocalization& localization);

    // These two append.
    static DbResult LoadEventMonster(std::vector<EventMonsterRecord>& events, CODBCStatement& db);
    static DbResult GetChannelingServerInfo(CODBCStatement& db, std::vector<ChannelingServerRecord>& servers);

    static void BindCharacterColumns(CDbColumns& bind, SCHARACTER& character);
};
