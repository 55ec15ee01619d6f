/*
 * Turns guild, member and item records into the texts the grids show, and holds small rules on
 * guild numbers and item kinds. Nothing here touches the database or a window.
 */
#include "war/guild/Guild.h"

#include "common/db/ItemRules.h"
#include "common/text/Format.h"
#include "common/text/GameTexts.h"

namespace
{

std::string GetRareText(std::int32_t code, const RareMap& rares)
{
    // Code 0 gives "(0)", a code the map lacks gives for example "Unknown(57)", and a known one
    // gives its name and code.
    const auto rare = rares.find(code);
    return Format("%s(%d)", code == 0 ? "" : rare == rares.end() ? "Unknown" : rare->second.RareName.View(), code);
}

} // namespace

bool IsValidGuildUID(std::uint32_t uid)
{
    // A -1 in an unsigned field reads as UINT32_MAX.
    return uid != 0 && uid != UINT32_MAX;
}

const char* GetGuildStateString(int state)
{
    static constexpr std::array texts{"GUILD_STATE_NORMAL", "GUILD_STATE_DISMEMBER_READY", "GUILD_STATE_IN_GUILD_WAR",
                                      "GUILD_STATE_CITYWAR"};
    // The state is the index, so the order of the texts matters: 2 gives GUILD_STATE_IN_GUILD_WAR,
    // while -1 and 4 give GUILD_STATE_UNKNOWN.
    return state >= 0 && state < std::ssize(texts) ? texts[state] : "GUILD_STATE_UNKNOWN";
}

bool CanHaveEnchants(int itemKind)
{
    // 17 is still included and 18 is not.
    return itemKind <= 17 || itemKind == 25 || itemKind == 31;
}

std::vector<std::string> GetGuildMemberTexts(int number, const GuildMember& member)
{
    // The cells' order must match the columns of the grid that takes them.
    return {std::to_string(number),
            member.accountName.String(),
            member.characterName.String(),
            Format("%s-Gear", member.unitKind),
            GetInfluenceTypeString(member.influence),
            std::to_string(member.level),
            std::to_string(member.fame),
            std::to_string(member.pvpWins),
            std::to_string(member.pvpLosses),
            GetGuildRankString(member.rank)};
}

std::vector<std::string> GetGuildItemTexts(int number, const CharacterItemRecord& item, const RareMap& rares)
{
    // A value other than 0 or 1 leaves the cell empty.
    const char* wear = item.Wear == 0 ? "Not equipped" : item.Wear == 1 ? "Equip" : "";
    return {std::to_string(number),
            std::to_string(item.UniqueNumber),
            item.ItemName.String(),
            std::to_string(item.ItemNum),
            GetRareText(item.PrefixCodeNum, rares),
            GetRareText(item.SuffixCodeNum, rares),
            std::to_string(item.NumOfEnchants),
            wear,
            GetPositionText(item),
            std::to_string(item.CurrentCount),
            std::to_string(item.EffectItemNum),
            std::to_string(item.ShapeItemNum),
            item.CreatedTime.GetDateTimeString()};
}
