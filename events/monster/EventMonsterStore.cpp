/*
 * Writes event monsters through stored procedures, one call for each change, and reports only
 * whether the call succeeded. Insert and update share one list of eleven values, so a new field
 * belongs in that list and in both calls.
 */
#include "events/monster/EventMonsterStore.h"

namespace
{

// The procedures take these by position, so the order is theirs.
auto Values(const EventMonsterRecord& event)
{
    return std::tuple(event.ServerGroupID, TimeAsTextOrNull(event.StartTime), TimeAsTextOrNull(event.EndTime),
                      event.MapIndex, event.ReqMinLevel, event.ReqMaxLevel, event.ExceptMonster, event.MonsterNum,
                      event.MonsterCount, event.DelayTime, std::int32_t{event.Probability});
}

} // namespace

bool DBInsertEventMonster(CODBCStatement& db, const EventMonsterRecord& event)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0051(?,?,?,?,?, ?,?,?,?,?, ?)}", Values(event)).Succeeded();
}

bool DBUpdateEventMonster(CODBCStatement& db, const EventMonsterRecord& event)
{
    // The key is the twelfth parameter, after the shared values.
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0052(?,?,?,?,?, ?,?,?,?,?, ?,?)}", Values(event), event.EventMonsterUID)
        .Succeeded();
}

bool DBDeleteEventMonster(CODBCStatement& db, std::int32_t eventMonsterUid)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0053(?)}", eventMonsterUid).Succeeded();
}
