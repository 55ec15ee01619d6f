/*
 * Reads and writes item events through stored procedures, on the statement that the caller passes
 * in. Loading takes one query for the whole list and then one more for each event, which adds its
 * sub-conditions. Storing is split as well: a caller inserts the event, takes the new key from the
 * returned rows, and hands that key to the sub-condition insert. The coupon check, the item lookup
 * and the drop count reset are single calls that keep no state here.
 */
#include "events/item/ItemEventStore.h"

#include "events/shared/EventRules.h"

namespace
{

// The fields are given without column names, so their order has to follow the columns of the list
// procedure. Swapping two of a like type would mix up their values without an error.
void BindEvent(CDbColumns& bind, ListedItemEvent& e)
{
    bind(e.ItemEventUID, e.ItemEventType, e.OnlyPCBang, e.InfluenceType, e.ItemNum, e.Count, e.StartTime, e.EndTime,
         e.MemberShip, e.ReqLevel, e.NewMember, e.UnitKind, e.Prefix, e.Suffix, e.UseLastGameEndDate, e.LastGameEndDate,
         e.CheckWithCharacterUID, e.iLevelMin, e.iLevelMax, e.LoginCheckNumber, e.UseFixedPeriod, e.FixedPeriod_DAY,
         e.GiveItemAtTime, e.ChannelingServerID);
}

void BindSubConditions(CDbColumns& bind, SITEM_EVENT_INFO& event)
{
    bind(event.UseSubEvent);
    for (std::size_t slot = 0; slot < SITEM_EVENT_INFO::SUB_PARAM_COUNT; ++slot)
        bind(event.SubParamType[slot], event.SubParamValue[slot]);
}

bool LoadSubConditions(CODBCStatement& db, SITEM_EVENT_INFO& event)
{
    // The rows are read into events of their own, and just the sub-condition fields are copied
    // over. Binding straight to the listed event is not needed, and its other fields stay as the
    // list gave them.
    const auto loaded =
        db.Call("{call dbo.vorn_GetItemEventSubType(?)}", event.ItemEventUID).Rows<SITEM_EVENT_INFO>(BindSubConditions);
    if (!loaded)
        return false;
    // An event without a row keeps its default sub-conditions and still counts as loaded; false
    // means that the query failed. Of several rows, the first one counts.
    if (!loaded.rows.empty())
    {
        event.UseSubEvent = loaded.rows.front().UseSubEvent;
        event.SubParamType = loaded.rows.front().SubParamType;
        event.SubParamValue = loaded.rows.front().SubParamValue;
    }
    return true;
}

// The update takes the event's key between these two.

auto FirstValues(const SITEM_EVENT_INFO& e)
{
    // These 15 values and the 8 of LastValues fill the 23 markers of the insert. The update has
    // 24, with the key as the 16th. A new field needs a marker in both calls.
    return std::tuple(e.ItemEventType, e.OnlyPCBang, e.InfluenceType, e.ItemNum, e.Count, TimeAsTextOrNull(e.StartTime),
                      TimeAsTextOrNull(e.EndTime), e.MemberShip, e.ReqLevel, e.NewMember, e.UnitKind, e.Prefix,
                      e.Suffix, e.UseLastGameEndDate, TimeAsTextOrNull(e.LastGameEndDate));
}

auto LastValues(const SITEM_EVENT_INFO& e)
{
    return std::tuple(e.CheckWithCharacterUID, e.iLevelMin, e.iLevelMax, e.LoginCheckNumber, e.UseFixedPeriod,
                      e.FixedPeriod_DAY, TimeAsTextOrNull(e.GiveItemAtTime), e.ChannelingServerID);
}

} // namespace

DbRows<ListedItemEvent> LoadItemEventList(CODBCStatement& db)
{
    DbRows<ListedItemEvent> loaded = db.Call("{call dbo.vorn_PROCEDURE_080827_0029}").Rows<ListedItemEvent>(BindEvent);
    // A failure here marks one event through its flag, and the loop goes on with the next.
    if (loaded)
        for (ListedItemEvent& event : loaded.rows)
            event.subConditionsLoaded = LoadSubConditions(db, event);
    return loaded;
}

DbRows<std::uint32_t> DBInsertItemEvent(CODBCStatement& db, const SITEM_EVENT_INFO& event)
{
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0266(?,?,?,?,?,?,?,?,?,?, ?,?,?,?,?,?,?,?,?,? ,?,?,?)}",
              FirstValues(event), LastValues(event))
        .Rows<std::uint32_t>();
}

bool DBUpdateItemEvent(CODBCStatement& db, std::uint32_t eventUid, const SITEM_EVENT_INFO& event)
{
    return db
        .Call("{call dbo.vorn_PROCEDURE_080827_0268(?,?,?,?,?,?,?,?,?,?, ?,?,?,?,?,?,?,?,?,?, ?,?,?,?)}",
              FirstValues(event), eventUid, LastValues(event))
        .Succeeded();
}

bool DBInsertItemEventSubType(CODBCStatement& db, std::uint32_t eventUid, const SITEM_EVENT_INFO& event)
{
    // Each slot gives a type and a value, so the key, the use flag and three slots make up the 8
    // markers. The slots are written out, so they do not follow SUB_PARAM_COUNT by themselves.
    const auto slot = [&](std::size_t i) { return std::tuple(event.SubParamType[i], event.SubParamValue[i]); };
    return db
        .Call("{call dbo.vorn_InsertItemEventSubType(?,?,?,?,?,?,?,?)}", eventUid, event.UseSubEvent, slot(0), slot(1),
              slot(2))
        .Succeeded();
}

bool DBDeleteItemEvent(CODBCStatement& db, std::uint32_t eventUid)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0267(?)}", eventUid).Succeeded();
}

bool CheckCouponEventCount(CODBCStatement& db, std::uint32_t eventType, std::uint32_t eventUid)
{
    // Other types pass without a query.
    if (!IsCouponEvent(eventType))
        return true;
    const auto others = db.Call("{call dbo.vorn_PROCEDURE_080827_0030(?,?,?)}", eventUid, ITEM_EVENT_COUPON_ONCE,
                                ITEM_EVENT_COUPON_DAILY)
                            .Row<std::int32_t>();
    // A failed call gives false, while a call that succeeds without a row counts as 0 others.
    return others && others.row.value_or(0) == 0;
}

DbRow<std::int32_t> LookUpItem(CODBCStatement& db, std::int32_t itemNum)
{
    return db.Call("{call dbo.vorn_PROCEDURE_080827_0049(?)}", itemNum).Row<std::int32_t>();
}

bool ResetLuckyMachine(CODBCStatement& db, std::int32_t serverGroupId)
{
    if (serverGroupId == EVERY_SERVER_GROUP)
        return db.Call("{call dbo.vorn_Update_LuckyItem_DropCount_AllReset_ByAdminTool}").Succeeded();
    return db.Call("{call dbo.vorn_Update_LuckyItem_DropCount_ServerGroupIDReset_ByAdminTool(?)}", serverGroupId)
        .Succeeded();
}
