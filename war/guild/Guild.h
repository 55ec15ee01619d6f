/*
 * Plain records that the guild queries fill and the dialogs show, with the helpers that put them
 * into words. The records hold no link to the database, so changing one has no effect until a
 * store function sends it.
 */
#pragma once

#include "common/db/GameRecords.h"

using GuildNameText = FixedText<30>;

// These numbers travel to and from the database, so they must not be renumbered.
enum GuildMarkState : std::uint8_t
{
    GUILD_MARK_NONE = 0,
    GUILD_MARK_WAITING = 1,
    GUILD_MARK_NORMAL = 2,
};

struct SGUILD_INFO
{
    std::uint32_t GuildUID = 0;
    GuildNameText GuildName;
    std::uint32_t MasterCharacterUID = 0;
    std::int32_t MemberCapacity = 0;
    std::uint8_t GuildState = 0;
    GameDateTime DismemberDate;
    std::uint32_t MarkVersion = 0;
    std::int32_t MarkSize = 0;
    std::int32_t BattleWinCount = 0;
    std::int32_t BattleLossCount = 0;
    std::int32_t TotalFame = 0;
    std::int32_t MonthlyFame = 0;
    // LoadGuild brings this to GUILD_MARK_SIZE bytes, whatever length was stored.
    std::vector<std::uint8_t> MarkImage;
    // A plain byte, not the enum, so a number outside GuildMarkState can be held too.
    std::uint8_t MarkState = 0;
    std::uint32_t MemberCardCashPrice = 0;
};

struct SGUILD_MARK_WAITING
{
    std::uint32_t GuildUID = 0;
    GuildNameText GuildName;
    std::vector<std::uint8_t> MarkImage;
    std::uint8_t MarkState = 0;
};

struct GuildMember
{
    NameText accountName;
    NameText characterName;
    FixedText<10> unitKind; ///< The gear's letter.
    std::uint8_t influence = 0;
    std::uint8_t level = 0;
    std::int32_t fame = 0;
    std::int16_t pvpWins = 0;
    std::int16_t pvpLosses = 0;
    std::uint8_t rank = 0;
};

/// 0 and -1 stand for no guild.
bool IsValidGuildUID(std::uint32_t uid);
const char* GetGuildStateString(int state);
bool CanHaveEnchants(int itemKind);

// The cells of a grid's row; `number` counts from 1.
std::vector<std::string> GetGuildMemberTexts(int number, const GuildMember& member);
std::vector<std::string> GetGuildItemTexts(int number, const CharacterItemRecord& item, const RareMap& rares);
