#pragma once

#include "common/db/GameRecords.h"

#include <functional>
#include <optional>

enum ItemEventKind : std::uint32_t
{
    ITEM_EVENT_ONCE = 1,
    ITEM_EVENT_DAILY,
    ITEM_EVENT_INFLUENCE_CHANGE,
    ITEM_EVENT_LEVEL_UP,
    ITEM_EVENT_COUPON_ONCE,
    ITEM_EVENT_COUPON_DAILY,
    ITEM_EVENT_LOGIN,
    ITEM_EVENT_FIRST_PURCHASE,
    ITEM_EVENT_AT_TIME,
};

struct ItemEventKindRow
{
    ItemEventKind kind;
    const char* caption; ///< In the editor.
    const char* cell;    ///< In the grid.
};

/// In the editor's order.
inline constexpr std::array<ItemEventKindRow, 9> ITEM_EVENT_KINDS{{
    {ITEM_EVENT_ONCE, "Once", "ONCE"},
    {ITEM_EVENT_AT_TIME, "At Time", "AT TIME"},
    {ITEM_EVENT_DAILY, "Daily", "DAILY"},
    {ITEM_EVENT_INFLUENCE_CHANGE, "Changed Influence", "InflChange"},
    {ITEM_EVENT_LEVEL_UP, "LevelUp", "LevelUp"},
    {ITEM_EVENT_COUPON_ONCE, "Coupon Once", "Coupon Once"},
    {ITEM_EVENT_COUPON_DAILY, "Coupon Daily", "Coupon Daily"},
    {ITEM_EVENT_LOGIN, "LoginEvent", "Login Event"},
    {ITEM_EVENT_FIRST_PURCHASE, "First Purchase", "First Purchase"},
}};

enum SubParamKind : std::uint16_t
{
    SUB_PARAM_EMPTY,
    SUB_PARAM_PLAY_TIME,     ///< In minutes.
    SUB_PARAM_REQUIRED_ITEM, ///< Its count is in the next slot.
    SUB_PARAM_REQUIRED_COUNT,
};

/// The servers give the item to the players who meet the conditions within the period.
struct SITEM_EVENT_INFO
{
    static constexpr std::size_t SUB_PARAM_COUNT = 3;

    std::uint32_t ItemEventUID = 0; ///< 0: not stored yet.
    std::uint32_t ItemEventType = 0;
    bool UseSubEvent = false;
    std::array<std::uint16_t, SUB_PARAM_COUNT> SubParamType{};
    std::array<std::uint32_t, SUB_PARAM_COUNT> SubParamValue{};
    std::int32_t OnlyPCBang = 0;
    std::uint32_t ChannelingServerID = 0;
    std::uint8_t InfluenceType = 0;
    std::uint32_t ItemNum = 0;
    std::uint32_t Count = 0;
    GameDateTime StartTime;
    GameDateTime EndTime;
    bool MemberShip = false;
    std::uint8_t ReqLevel = 0; ///< Of a level-up event.
    bool NewMember = false;
    std::uint32_t UnitKind = 0; ///< A gear mask.
    std::uint32_t Prefix = 0;   ///< A rare code, or 0.
    std::uint32_t Suffix = 0;
    std::int32_t UseLastGameEndDate = 0;
    GameDateTime LastGameEndDate;
    std::int32_t CheckWithCharacterUID = 0; ///< What the servers go by: 0 account, 1 character, 2 unique number.
    std::int32_t iLevelMin = 0;
    std::int32_t iLevelMax = 0;
    std::int32_t LoginCheckNumber = 0;
    std::int32_t UseFixedPeriod = 0;
    std::int32_t FixedPeriod_DAY = 0;
    GameDateTime GiveItemAtTime; ///< Only its hour and minute count.
};

/// The sub-conditions, as the operator thinks of them.
struct SubConditions
{
    struct RequiredItem
    {
        std::int32_t itemNum = 0;
        std::int32_t count = 0;
    };

    std::optional<std::int32_t> playMinutes;
    std::optional<RequiredItem> requiredItem;
};

/// What the editor holds: the event, and beside it the numbers that its own fields could not take as they were typed.
struct ItemEventInput
{
    SITEM_EVENT_INFO event;
    std::int32_t itemNum = 0;
    std::int32_t count = 0;
    std::int32_t level = 0;
    SubConditions conditions;
};

/// The game's reference data, as the window and its editor need it.
struct ItemEventTables
{
    ItemMap items;
    RareMap rares;
    std::vector<ChannelingServerRecord> channelingServers;
};

SITEM_EVENT_INFO NewItemEvent(const GameDateTime& now);
bool IsCouponEvent(std::uint32_t eventType);
bool TakesPlayTime(std::uint32_t eventType);
SubConditions GetSubConditions(const SITEM_EVENT_INFO& event);

/// Gives what the operator is told, or null if the input will do.
const char* CheckItemEvent(const ItemEventInput& input, const std::function<bool(std::int32_t itemNum)>& itemExists);
/// The record for an input that has passed the check, without the settings that its type of event does not take.
SITEM_EVENT_INFO BuildItemEvent(const ItemEventInput& input);
