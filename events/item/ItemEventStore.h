#pragma once

#include "common/db/ODBCStatement.h"
#include "events/item/ItemEventRules.h"

struct ListedItemEvent : SITEM_EVENT_INFO
{
    bool subConditionsLoaded = false;
};

/// The events, each with its sub-conditions. The result is that of the list alone.
DbRows<ListedItemEvent> LoadItemEventList(CODBCStatement& db);

/// The rows hold the new event's key. The sub-conditions are not stored with it, nor with an update.
DbRows<std::uint32_t> DBInsertItemEvent(CODBCStatement& db, const SITEM_EVENT_INFO& event);
[[nodiscard]] bool DBUpdateItemEvent(CODBCStatement& db, std::uint32_t eventUid, const SITEM_EVENT_INFO& event);
[[nodiscard]] bool DBInsertItemEventSubType(CODBCStatement& db, std::uint32_t eventUid, const SITEM_EVENT_INFO& event);
[[nodiscard]] bool DBDeleteItemEvent(CODBCStatement& db, std::uint32_t eventUid);

/// There can be only one coupon event. False if this would be a second, or if the database did not say.
[[nodiscard]] bool CheckCouponEventCount(CODBCStatement& db, std::uint32_t eventType, std::uint32_t eventUid);

/// The row is the item's number, if there is such an item.
DbRow<std::int32_t> LookUpItem(CODBCStatement& db, std::int32_t itemNum);

[[nodiscard]] bool ResetLuckyMachine(CODBCStatement& db, std::int32_t serverGroupId);
