#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The game's numbers, and the words in which operators see them.

#define VORN_NAME(name, value) name = value,
#define VORN_ITEM_KIND(name, value, text) name = value,

enum GameLogType : std::uint8_t
{
#include "common/text/GameLogTypes.def"
};

enum DesParameter : std::uint16_t
{
#include "common/text/DesParameters.def"
};

enum ItemKind : std::uint8_t
{
#include "common/text/ItemKinds.def"
};

#undef VORN_NAME
#undef VORN_ITEM_KIND

/// The bits of an operator's authority word, which are also those of an account's type and of a race word.
enum ACCOUNT_TYPE : std::uint16_t
{
    ACCOUNT_TYPE_NORMAL = 0x0000,
    ACCOUNT_TYPE_ADMINISTRATOR = 0x0080,
    ACCOUNT_TYPE_GAMEMASTER = 0x0100,
    ACCOUNT_TYPE_MONITOR = 0x0200,
    ACCOUNT_TYPE_GUEST = 0x0400,
    ACCOUNT_TYPE_DEMO = 0x0800,
};
inline constexpr std::uint16_t ACCOUNT_TYPE_MASK = 0x0F80;
inline constexpr std::uint16_t RACE_MASK = 0xF07F;

enum InfluenceFlag : std::uint8_t
{
    INFLUENCE_NEUTRAL = 0x01,
    INFLUENCE_CARTHEN = 0x02,
    INFLUENCE_OSWYN = 0x04,
    INFLUENCE_MERETH = 0x08,
    INFLUENCE_ALL = 0xFF,
};

inline constexpr int BLOCK_REASON_COUNT = 8; ///< The reasons are numbered from 1.

struct ItemKindRow
{
    std::uint8_t kind;
    const char* text;
};

const char* GetGameLogTypeString(int logType);
const char* GetDesParameterString(int parameter);
const char* GetLanguageTypeString(int languageType);
const char* GetBlockReasonString(int blockType);
int GetBlockReasonCode(std::string_view text);
const char* GetGuildMarkStateString(int state);
const char* GetRaceString(std::uint16_t race);
const char* GetInfluenceTypeString(int influence);
int GetInfluenceIndex(int influence);
std::uint8_t GetInfluenceTypeByIndex(int index);
const char* GetGuildRankString(int rank);
const char* GetGearTypeString(std::uint16_t unitKind);
const char* GetStatKindString(int statKind);
const char* GetAutoStatTypeString(int autoStatType);
std::optional<std::string_view> GetCharacterStatusString(int status);

/// Every item kind but ITEMKIND_UNKNOWN, in the order in which lists offer them.
std::span<const ItemKindRow> GetItemKinds();
const char* GetItemKindString(int kind);
std::uint8_t GetItemKindByString(std::string_view text);

bool IsValidCharacterName(std::string_view name);
