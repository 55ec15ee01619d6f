#include "common/db/VornDBHelper.h"

namespace
{

struct RankingCalls
{
    // In the game database.
    FormatText deleteSelf;
    FormatText arrangeSelf;
    FormatText get;
    FormatText deleteOthers;
    FormatText insert;
    // In the world-ranking database.
    FormatText worldDelete;
    FormatText worldInsert;
    FormatText worldGet;
};

constexpr RankingCalls LEVEL{
    "{call dbo.vorn_wrk_delete_selfAllLevelRanking(?,?)}",
    "{call dbo.vorn_wrk_arrange_selfAllLevelRanking(?,?,?)}",
    "{call dbo.vorn_wrk_get_LevelRanking(?,?)}",
    "{call dbo.vorn_wrk_delete_otherAllLevelRanking(?)}",
    "{call dbo.vorn_wrk_insert_LevelRanker(?,?,?,?,?, ?,?,?,?,?, ?)}",
    "{call dbo.vorn_wrkR_delete_LevelRankingList_from_WRankingServer(?)}",
    "{call dbo.vorn_wrkR_insert_LevelRanker_to_WRankingServer(?,?,?,?,?, ?,?,?,?,?, ?)}",
    "{call dbo.vorn_wrkR_get_LevelRanking_from_WRankingServer}",
};

constexpr RankingCalls FAME{
    "{call dbo.vorn_wrk_delete_selfAllFameRanking(?,?)}",
    "{call dbo.vorn_wrk_arrange_selfAllFameRanking(?,?,?)}",
    "{call dbo.vorn_wrk_get_FameRanking(?,?)}",
    "{call dbo.vorn_wrk_delete_otherAllFameRanking(?)}",
    "{call dbo.vorn_wrk_insert_FameRanker(?,?,?,?,?, ?,?,?,?,?)}",
    "{call dbo.vorn_wrkR_delete_FameRankingList_from_WRankingServer(?)}",
    "{call dbo.vorn_wrkR_insert_FameRanker_to_WRankingServer(?,?,?,?,?, ?,?,?,?,?)}",
    "{call dbo.vorn_wrkR_get_FameRanking_from_WRankingServer}",
};

constexpr RankingCalls PVP{
    "{call dbo.vorn_wrk_delete_selfAllPVPRanking(?,?)}",
    "{call dbo.vorn_wrk_arrange_selfAllPVPRanking(?,?,?)}",
    "{call dbo.vorn_wrk_get_PVPRanking(?,?)}",
    "{call dbo.vorn_wrk_delete_otherAllPVPRanking(?)}",
    "{call dbo.vorn_wrk_insert_PVPRanker(?,?,?,?,?, ?,?,?,?,?, ?,?)}",
    "{call dbo.vorn_wrkR_delete_PVPRankingList_from_WRankingServer(?)}",
    "{call dbo.vorn_wrkR_insert_PVPRanker_to_WRankingServer(?,?,?,?,?, ?,?,?,?,?, ?,?)}",
    "{call dbo.vorn_wrkR_get_PVPRanking_from_WRankingServer}",
};

// A ranker's fields, in the order of the result columns and of the parameters alike.

auto SharedFields(RankerRecord& r)
{
    return std::tie(r.ServiceUID, r.Column2, r.Column3, r.Column4, r.Column5, r.Column6, r.Column7, r.Column8,
                    r.Column9);
}

auto Fields(LevelRankerRecord& r)
{
    return std::tuple_cat(SharedFields(r), std::tie(r.Column10, r.Column11));
}

auto Fields(FameRankerRecord& r)
{
    return std::tuple_cat(SharedFields(r), std::tie(r.Column10));
}

auto Fields(PvPRankerRecord& r)
{
    return std::tuple_cat(SharedFields(r), std::tie(r.Column10, r.Column11, r.Column12));
}

template <class Field>
Field& AsColumn(Field& field)
{
    return field;
}

/// Ranked names go on to the other database, and would arrive there cut.
WholeText<20> AsColumn(NameText& name)
{
    return Whole(name);
}

template <class Field>
const Field& AsParameter(const Field& field)
{
    return field;
}

VarChar<20> AsParameter(const NameText& name)
{
    return name;
}

/// The time of a level ranker goes as text, and one that the database did not have as NULL: a server refuses the text
/// of an empty time, and the copy, whose old rows are already gone, would stop at that ranker.
std::optional<VarChar<30>> AsParameter(const std::optional<GameDateTime>& time)
{
    if (!time)
        return std::nullopt;
    return TimeAsText(*time);
}

bool Arrange(const RankingCalls& calls, CODBCStatement& db, std::int32_t serviceUid,
             const SWRK_SERVER_GROUP_INFO& group)
{
    return db.Call(calls.deleteSelf, serviceUid, group.ServerGroupID).Succeeded() &&
           db.Call(calls.arrangeSelf, serviceUid, group.ServerGroupID, VarChar<20>(group.ServerGroupName)).Succeeded();
}

template <class Ranker>
DbResult Fetch(CDbCall call, std::vector<Ranker>& rankers, std::optional<std::int32_t> skippedService = {})
{
    auto loaded = std::move(call).Rows<Ranker>([](CDbColumns& bind, Ranker& row) {
        std::apply([&bind](auto&... fields) { bind(AsColumn(fields)...); }, Fields(row));
    });
    if (loaded)
        std::ranges::copy_if(loaded.rows, std::back_inserter(rankers),
                             [&](const Ranker& ranker) { return ranker.ServiceUID != skippedService; });
    return std::move(static_cast<DbResult&>(loaded));
}

template <class Ranker>
DbResult GetOwn(const RankingCalls& calls, CODBCStatement& db, std::int32_t serviceUid, std::vector<Ranker>& rankers)
{
    return Fetch(db.Call(calls.get, serviceUid, std::uint8_t{1}), rankers);
}

template <class Ranker>
bool Replace(FormatText remove, FormatText insert, CODBCStatement& db, std::int32_t serviceUid,
             const std::vector<Ranker>& rankers)
{
    const auto insertFields = [&](const auto&... fields) {
        return db.Call(insert, AsParameter(fields)...).Succeeded();
    };
    return db.Call(remove, serviceUid).Succeeded() &&
           std::ranges::all_of(rankers, [&](Ranker ranker) { return std::apply(insertFields, Fields(ranker)); });
}

} // namespace

bool CVornDBHelper::ArrangeSelfLevelRanking(CODBCStatement& game, std::int32_t serviceUid,
                                            const SWRK_SERVER_GROUP_INFO& group)
{
    return Arrange(LEVEL, game, serviceUid, group);
}

bool CVornDBHelper::ArrangeSelfFameRanking(CODBCStatement& game, std::int32_t serviceUid,
                                           const SWRK_SERVER_GROUP_INFO& group)
{
    return Arrange(FAME, game, serviceUid, group);
}

bool CVornDBHelper::ArrangeSelfPVPRanking(CODBCStatement& game, std::int32_t serviceUid,
                                          const SWRK_SERVER_GROUP_INFO& group)
{
    return Arrange(PVP, game, serviceUid, group);
}

DbResult CVornDBHelper::GetLevelRanking(CODBCStatement& game, std::int32_t serviceUid,
                                        std::vector<LevelRankerRecord>& rankers)
{
    return GetOwn(LEVEL, game, serviceUid, rankers);
}

DbResult CVornDBHelper::GetFameRanking(CODBCStatement& game, std::int32_t serviceUid,
                                       std::vector<FameRankerRecord>& rankers)
{
    return GetOwn(FAME, game, serviceUid, rankers);
}

DbResult CVornDBHelper::GetPVPRanking(CODBCStatement& game, std::int32_t serviceUid,
                                      std::vector<PvPRankerRecord>& rankers)
{
    return GetOwn(PVP, game, serviceUid, rankers);
}

bool CVornDBHelper::UploadLevelRankingToWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                       const std::vector<LevelRankerRecord>& rankers)
{
    return Replace(LEVEL.worldDelete, LEVEL.worldInsert, world, serviceUid, rankers);
}

bool CVornDBHelper::UploadFameRankingToWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                      const std::vector<FameRankerRecord>& rankers)
{
    return Replace(FAME.worldDelete, FAME.worldInsert, world, serviceUid, rankers);
}

bool CVornDBHelper::UploadPVPRankingToWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                     const std::vector<PvPRankerRecord>& rankers)
{
    return Replace(PVP.worldDelete, PVP.worldInsert, world, serviceUid, rankers);
}

DbResult CVornDBHelper::GetLevelRankingFromWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                          std::vector<LevelRankerRecord>& rankers)
{
    return Fetch(world.Call(LEVEL.worldGet), rankers, serviceUid);
}

DbResult CVornDBHelper::GetFameRankingFromWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                         std::vector<FameRankerRecord>& rankers)
{
    return Fetch(world.Call(FAME.worldGet), rankers, serviceUid);
}

DbResult CVornDBHelper::GetPVPRankingFromWRankingServer(CODBCStatement& world, std::int32_t serviceUid,
                                                        std::vector<PvPRankerRecord>& rankers)
{
    return Fetch(world.Call(PVP.worldGet), rankers, serviceUid);
}

bool CVornDBHelper::InsertOtherLevelRankers(CODBCStatement& game, std::int32_t serviceUid,
                                            const std::vector<LevelRankerRecord>& rankers)
{
    return Replace(LEVEL.deleteOthers, LEVEL.insert, game, serviceUid, rankers);
}

bool CVornDBHelper::InsertOtherFameRankers(CODBCStatement& game, std::int32_t serviceUid,
                                           const std::vector<FameRankerRecord>& rankers)
{
    return Replace(FAME.deleteOthers, FAME.insert, game, serviceUid, rankers);
}

bool CVornDBHelper::InsertOtherPVPRankers(CODBCStatement& game, std::int32_t serviceUid,
                                          const std::vector<PvPRankerRecord>& rankers)
{
    return Replace(PVP.deleteOthers, PVP.insert, game, serviceUid, rankers);
}
