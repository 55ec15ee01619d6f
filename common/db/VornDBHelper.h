#pragma once

#include "common/db/GameRecords.h"
#include "common/db/ODBCStatement.h"
#include "common/db/RankingRecords.h"
#include "common/text/Localization.h"

/// Loads of the game's reference data. Of rows with the same key the first is kept, and all are counted.
/// After a failed fetch the containers hold the rows that came before it.
class CVornDBHelper
{
public:
    // These four empty their container first; a name map is added to.
    static DbResult LoadItemInfo(CODBCStatement& db, ItemMap& items, const CLocalization& localization,
                                 ItemNameMap* itemsByName = nullptr);
    /// The items by name as LoadItemInfo gives them, made afterwards from its map. Of items with the same number only
    /// the first was kept there, and so here.
    static ItemNameMap IndexItemsByName(const ItemMap& items);
    static DbResult LoadEnchantInfo(CODBCStatement& db, EnchantMap& enchants);
    static DbResult LoadRareItemInfo(CODBCStatement& db, RareMap& rares, const CLocalization& localization,
                                     RareNameMap* raresByName = nullptr);
    static DbResult LoadMonsterInfo(CODBCStatement& db, MonsterList& monsters, const CLocalization& localization);

    // These two append.
    static DbResult LoadEventMonster(std::vector<EventMonsterRecord>& events, CODBCStatement& db);
    static DbResult GetChannelingServerInfo(CODBCStatement& db, std::vector<ChannelingServerRecord>& servers);

    static void BindCharacterColumns(CDbColumns& bind, SCHARACTER& character);

    // The world ranking, between the service's own database and the one that all services share.

    /// Ranks the server group's characters anew.
    [[nodiscard]] static bool ArrangeSelfLevelRanking(CODBCStatement& game, std::int32_t serviceUid,
                                                      const SWRK_SERVER_GROUP_INFO& group);
    [[nodiscard]] static bool ArrangeSelfFameRanking(CODBCStatement& game, std::int32_t serviceUid,
                                                     const SWRK_SERVER_GROUP_INFO& group);
    [[nodiscard]] static bool ArrangeSelfPVPRanking(CODBCStatement& game, std::int32_t serviceUid,
                                                    const SWRK_SERVER_GROUP_INFO& group);

    /// Appends the service's own rankers: all of them, or none.
    static DbResult GetLevelRanking(CODBCStatement& game, std::int32_t serviceUid,
                                    std::vector<LevelRankerRecord>& rankers);
    static DbResult GetFameRanking(CODBCStatement& game, std::int32_t serviceUid,
                                   std::vector<FameRankerRecord>& rankers);
    static DbResult GetPVPRanking(CODBCStatement& game, std::int32_t serviceUid, std::vector<PvPRankerRecord>& rankers);

    /// Replaces the service's earlier upload. Stops at the first ranker that fails.
    [[nodiscard]] static bool UploadLevelRankingToWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                                 const std::vector<LevelRankerRecord>& rankers);
    [[nodiscard]] static bool UploadFameRankingToWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                                const std::vector<FameRankerRecord>& rankers);
    [[nodiscard]] static bool UploadPVPRankingToWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                               const std::vector<PvPRankerRecord>& rankers);

    /// Appends the other services' rankers: all of them, or none.
    static DbResult GetLevelRankingFromWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                      std::vector<LevelRankerRecord>& rankers);
    static DbResult GetFameRankingFromWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                     std::vector<FameRankerRecord>& rankers);
    static DbResult GetPVPRankingFromWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                    std::vector<PvPRankerRecord>& rankers);

    /// Replaces the game's copies of the other services' rankers. Stops at the first that fails.
    [[nodiscard]] static bool InsertOtherLevelRankers(CODBCStatement& game, std::int32_t serviceUid,
                                                      const std::vector<LevelRankerRecord>& rankers);
    [[nodiscard]] static bool InsertOtherFameRankers(CODBCStatement& game, std::int32_t serviceUid,
                                                     const std::vector<FameRankerRecord>& rankers);
    [[nodiscard]] static bool InsertOtherPVPRankers(CODBCStatement& game, std::int32_t serviceUid,
                                                    const std::vector<PvPRankerRecord>& rankers);
};
