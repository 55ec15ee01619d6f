/*
 * Looks up items in the item table and turns a character's item into the texts of a grid row.
 * GetItemRow gathers the cells, with help from RareText, WearText and GetRemainTimeText. Lookups
 * return pointers into the map, which hold only as long as its entries do.
 */
#include "accounts/items/CharacterItems.h"

#include "common/text/GameTexts.h"
#include "common/util/WholePart.h"

namespace
{

// The attribute bits of items that run out.
constexpr std::uint64_t ATTRIBUTE_USE_TIME_IN_MILLISECONDS = 0x8;
constexpr std::uint64_t ATTRIBUTE_LIFETIME = 0x40;
constexpr std::uint64_t ATTRIBUTE_USE_TIME = 0x80000;

std::string RareText(const RareMap& rares, std::int32_t code)
{
    const auto found = rares.find(code);
    // A code that the table does not know, such as 0 for no option, would give an empty cell.
    return found == rares.end() ? "" : Format("%s(%d)", found->second.RareName, code);
}

std::string WearText(std::uint8_t wear)
{
    return wear == 0 ? "Not equipped" : wear == 1 ? "Equip" : std::to_string(wear);
}

} // namespace

bool IsPartnerItem(std::int64_t itemNum)
{
    // The digits may stand anywhere in the number, so both 7230012 and 1723005 match.
    return std::to_string(itemNum).find("72300") != std::string::npos;
}

bool IsPartnerSocketItem(std::int64_t itemNum)
{
    return std::to_string(itemNum).find("70325") != std::string::npos;
}

const ItemInfoRecord* GetItemInfo(const ItemMap& items, std::int32_t itemNum)
{
    // An unknown number gives a null pointer, which callers must test.
    const auto found = items.find(itemNum);
    return found == items.end() ? nullptr : &found->second;
}

std::string GetItemName(const ItemMap& items, std::int32_t itemNum)
{
    const ItemInfoRecord* info = GetItemInfo(items, itemNum);
    return info ? info->ItemName.String() : "N/A";
}

ItemInfoList GetItemsByDesParameter(const ItemMap& items, std::uint16_t parameter)
{
    ItemInfoList found;
    for (const auto& [itemNum, item] : items)
        if (FindDesParameter(item, parameter))
            found.push_back(&item);
    return found;
}

std::string GetRemainTimeText(const CharacterItemRecord& item, const GameDateTime& now)
{
    // Without an item record neither the attributes nor the limits are known.
    if (!item.ItemInfo)
        return "Unknown";
    const ItemInfoRecord& info = *item.ItemInfo;
    const bool timed = (info.ItemAttribute & (ATTRIBUTE_USE_TIME_IN_MILLISECONDS | ATTRIBUTE_USE_TIME)) != 0;
    const bool mortal = (info.ItemAttribute & ATTRIBUTE_LIFETIME) != 0;
    if (!timed && !mortal)
        return "";

    // An item can be limited by use, by age or by both, and the smaller remainder counts. This
    // start value leaves the first limit found to decide.
    std::int64_t remaining = INT32_MAX;
    if (timed)
    {
        // UsedTime is in seconds, so a limit in milliseconds is converted first: 3600000 becomes
        // 3600, and after 600 seconds of use 3000 remain.
        const bool milliseconds =
            info.Kind == ITEMKIND_ACCESSORY_TIMELIMIT || (info.ItemAttribute & ATTRIBUTE_USE_TIME_IN_MILLISECONDS);
        remaining = std::int64_t{info.Time} / (milliseconds ? 1000 : 1) - item.UsedTime;
    }
    if (mortal)
    {
        GameDateTime end = item.CreatedTime;
        // The age limit runs from creation, used or not; a lifetime of 2 hours puts the end 7200
        // seconds later.
        end.AddDateTime(0, 0, 0, 0, 0, WholePart<std::int32_t>(info.LifetimeHours * 3600));
        remaining = std::min<std::int64_t>(remaining, end.GetTimeDiffInSeconds(now));
    }
    // Only a use limit can show "Using"; an item limited by age alone reads "Not use", even with
    // some UsedTime.
    return timed && item.UsedTime != 0 ? Format("%d(Using)", remaining) : Format("%d(Not use)", remaining);
}

std::vector<std::string> GetItemRow(const CharacterItemRecord& item, std::size_t nth, const RareMap& rares,
                                    const GameDateTime& now)
{
    using std::to_string;
    // The cells have a fixed order, which the headings of a grid that shows them must follow.
    return {to_string(nth),
            to_string(item.UniqueNumber),
            item.ItemName.String(),
            to_string(item.ItemNum),
            RareText(rares, item.PrefixCodeNum),
            RareText(rares, item.SuffixCodeNum),
            to_string(item.NumOfEnchants),
            WearText(item.Wear),
            GetPositionText(item),
            to_string(item.CurrentCount),
            to_string(item.EffectItemNum),
            to_string(item.ShapeItemNum),
            GetRemainTimeText(item, now),
            item.CreatedTime.GetDateTimeString()};
}
