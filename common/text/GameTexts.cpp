/*
 * Turns numeric codes of the game into display texts, and some texts back into codes. Consecutive
 * codes index an array through TextAt, flag words go through TextOfFirstBit, and longer lists are
 * expanded from .def files. The tables are constant and the texts static, so returned pointers
 * stay valid. Unknown input gets a fallback value, and the functions that apply LowByte ignore the
 * bits above the lowest eight.
 */
#include "common/text/GameTexts.h"

#include "common/text/CodePage.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{

// The position is the code, so a new reason goes at the end. Entry 0 also serves as the answer for
// codes out of range.
constexpr std::array BLOCK_REASONS{"Unknown",
                                   "Normal",
                                   "Related Money",
                                   "Related Item",
                                   "Related SpeedHack",
                                   "Related Chatting",
                                   "Related GameBug",
                                   "Related AutoBlock - MemHack",
                                   "Related AutoBlock - SpdHack"};

// Read in both directions by the two index functions, so its order defines the index.
constexpr std::array INFLUENCE_BY_INDEX{INFLUENCE_NEUTRAL, INFLUENCE_CARTHEN, INFLUENCE_OSWYN, INFLUENCE_ALL};

constexpr ItemKindRow ITEM_KINDS[] = {
#define VORN_ITEM_KIND(name, value, text) {name, text},
#include "common/text/ItemKinds.def"
};

struct BitText
{
    int bit;
    const char* text;
};

// Negative and too large indexes both give `otherwise`, which may be null.
const char* TextAt(std::span<const char* const> texts, int index, const char* otherwise)
{
    return index >= 0 && index < std::ssize(texts) ? texts[index] : otherwise;
}

// The first row that shares a bit with the word wins, so the order of the rows is their priority.
// A word of 0 matches no row.
const char* TextOfFirstBit(std::span<const BitText> texts, int word, const char* otherwise)
{
    const auto found = std::ranges::find_if(texts, [word](const BitText& row) { return (word & row.bit) != 0; });
    return found != texts.end() ? found->text : otherwise;
}

int LowByte(int value)
{
    return value & 0xFF;
}

} // namespace

// Makes a case that returns the name's own spelling. Two names of equal value would not compile
// within one switch.
#define VORN_NAME(name, value)                                                                                         \
    case name: return #name;

const char* GetGameLogTypeString(int logType)
{
    switch (logType)
    {
#include "common/text/GameLogTypes.def"
    default: return "UNKNOWN_GAME_LOG_TYPE";
    }
}

const char* GetDesParameterString(int parameter)
{
    switch (parameter)
    {
#include "common/text/DesParameters.def"
    default: return "UNKNOWN_DES_PARAMETER";
    }
}

const char* GetLanguageTypeString(int languageType)
{
    static constexpr std::array texts{"LANGUAGE_TYPE_KOREAN",  "LANGUAGE_TYPE_ENGLISH",    "LANGUAGE_TYPE_JAPANESE",
                                      "LANGUAGE_TYPE_CHINESE", "LANGUAGE_TYPE_VIETNAMESE", "LANGUAGE_TYPE_GERMAN",
                                      "LANGUAGE_TYPE_THAI",    "LANGUAGE_TYPE_RUSSIAN",    "LANGUAGE_TYPE_TAIWANESE",
                                      "LANGUAGE_TYPE_TURKISH", "LANGUAGE_TYPE_FRENCH",     "LANGUAGE_TYPE_ITALIAN",
                                      "LANGUAGE_TYPE_POLISH",  "LANGUAGE_TYPE_SPANISH"};
    return TextAt(texts, languageType, "LANGUAGE_TYPE_UNKNOWN");
}

const char* GetBlockReasonString(int blockType)
{
    return TextAt(BLOCK_REASONS, blockType, BLOCK_REASONS[0]);
}

int GetBlockReasonCode(std::string_view text)
{
    // Starts at 1, so "Unknown" is not matched and gives 0 like any unlisted text. The last code
    // is read too, so BLOCK_REASON_COUNT may be at most 8 with these nine entries.
    for (int code = 1; code <= BLOCK_REASON_COUNT; ++code)
        if (EqualsIgnoringCase(text, BLOCK_REASONS[code]))
            return code;
    return 0;
}

const char* GetGuildMarkStateString(int state)
{
    static constexpr std::array texts{"No brigade mark status", "Brigade mark in waiting status",
                                      "Brigade mark in normal status"};
    // A state of 0x0102 is read as 2, the normal status; -1 becomes 255 and gives the error text.
    return TextAt(texts, LowByte(state), "Brigade mark error status");
}

const char* GetRaceString(std::uint16_t race)
{
    // The account types stand before the races, so an administrator who also has a race bit is
    // shown as "Administrator".
    static constexpr BitText texts[] = {
        {ACCOUNT_TYPE_ADMINISTRATOR, "Administrator"},
        {ACCOUNT_TYPE_GAMEMASTER, "Gamemaster"},
        {ACCOUNT_TYPE_MONITOR, "Monitor"},
        {ACCOUNT_TYPE_DEMO, "For demo"},
        {ACCOUNT_TYPE_GUEST, "Guest"},
        {0x01, "Mereth"},
        {0x02, "TIRN"},
        {0x04, "Tavrel"},
        {0x08, "Shrine"},
        {0x10, "Influence Leader"},
        {0x20, "Sub leader 1"},
        {0x40, "Sub leader 2"},
    };
    // Must precede the table, which would name 0x0F after just one of its bits. Only the exact
    // value counts as all races.
    if (race == 0x0F)
        return "All race";
    return TextOfFirstBit(texts, race, race == 0 ? "normal" : "Unknown race");
}

const char* GetInfluenceTypeString(int influence)
{
    static constexpr BitText texts[] = {
        {INFLUENCE_NEUTRAL, "Neutral"},
        {INFLUENCE_CARTHEN, "Carthen"},
        {INFLUENCE_OSWYN, "Oswyn"},
        {INFLUENCE_MERETH, "Mereth federation army"},
    };
    // The whole low byte is compared first, since the rows would name a value after the first bit
    // it shares with one of them.
    return LowByte(influence) == INFLUENCE_ALL ? "AllNation" : TextOfFirstBit(texts, influence, "Unknown Influence");
}

int GetInfluenceIndex(int influence)
{
    // The reverse of GetInfluenceTypeByIndex: INFLUENCE_OSWYN gives 2, and 2 gives
    // INFLUENCE_OSWYN. An influence not in the table gives -1, which the other function answers
    // with 0.
    const auto found = std::ranges::find(INFLUENCE_BY_INDEX, LowByte(influence));
    return found != INFLUENCE_BY_INDEX.end() ? static_cast<int>(found - INFLUENCE_BY_INDEX.begin()) : -1;
}

std::uint8_t GetInfluenceTypeByIndex(int index)
{
    return index >= 0 && index < std::ssize(INFLUENCE_BY_INDEX) ? INFLUENCE_BY_INDEX[index] : 0;
}

const char* GetGuildRankString(int rank)
{
    // From 3 on, odd ranks are battalion commanders and even ones their members: 7 is "3rd
    // Battalion Commander".
    static constexpr std::array texts{"Member",
                                      "Flight Brigade Commander",
                                      "Deputy Brigade Commander",
                                      "1st Battalion Commander",
                                      "1st Battalion Member",
                                      "2nd Battalion Commander",
                                      "2nd Battalion Member",
                                      "3rd Battalion Commander",
                                      "3rd Battalion Member",
                                      "4th Battalion Commander",
                                      "4th Battalion Member",
                                      "5th Battalion Commander",
                                      "5th Battalion Member"};
    return TextAt(texts, LowByte(rank), "Unknown Guild Rank");
}

const char* GetGearTypeString(std::uint16_t unitKind)
{
    static constexpr std::array texts{"B-GEAR", "M-GEAR", "A-GEAR", "I-GEAR"};
    // Each gear owns four neighbouring bits: 0x0020 is bit 5, and 5 / 4 = 1 gives "M-GEAR".
    // Sixteen bits keep the index within 0 to 3. Zero or several bits set name no single gear.
    return std::has_single_bit(unitKind) ? texts[std::countr_zero(unitKind) / 4] : "Unknown airframe";
}

const char* GetStatKindString(int statKind)
{
    static constexpr std::array texts{"Attack", "Defense", "Fuel",       "Spirit",
                                      "Shield", "Agility", "Bonus stat", "All stat"};
    return TextAt(texts, LowByte(statKind), "Unknown stat");
}

const char* GetAutoStatTypeString(int autoStatType)
{
    // "Attack type" stands for 1, 3 and 5, so the text cannot be turned back into its code.
    static constexpr std::array texts{"Free type",   "Attack type", "Multi-type",   "Attack type", "Agility type",
                                      "Attack type", "Shield type", "Defense type", "Support type"};
    return TextAt(texts, autoStatType, "UNKNOWN_AUTOSTAT_TYPE");
}

std::optional<std::string_view> GetCharacterStatusString(int status)
{
    static constexpr std::array texts{
        "Training Airman", "3rd Airman",    "2nd Airman",       "1st Airman",         "3rd Wingman", "2nd Wingman",
        "1st Wingman",     "3rd Leader",    "2nd Leader",       "1st Leader",         "3rd Ace",     "2nd Ace",
        "1st Ace",         "Air-Commodore", "Air Vice-Marshal", "Lieutenant General", "General"};
    // Null marks a status outside 0 to 16, so the caller can tell it from a rank and choose its
    // own wording.
    if (const char* text = TextAt(texts, status, nullptr))
        return text;
    return std::nullopt;
}

std::span<const ItemKindRow> GetItemKinds()
{
    // Leaves out the last row of the table, so the two lookups below do not see it either. The
    // .def file must supply at least one row, and its order decides which is left out.
    return std::span(ITEM_KINDS).first(std::size(ITEM_KINDS) - 1);
}

const char* GetItemKindString(int kind)
{
    const auto kinds = GetItemKinds();
    const auto found = std::ranges::find(kinds, kind, &ItemKindRow::kind);
    return found != kinds.end() ? found->text : "Unknown item";
}

std::uint8_t GetItemKindByString(std::string_view text)
{
    // Where rows share a text, the first one gives the kind.
    for (const ItemKindRow& row : GetItemKinds())
        if (EqualsIgnoringCase(text, row.text))
            return row.kind;
    return ITEMKIND_UNKNOWN;
}

bool IsValidCharacterName(std::string_view name)
{
    const auto isAllowed = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    };
    // The limit of 19 is what a NameText holds with its closing zero. Length is counted in bytes,
    // which here equals characters, as only ASCII letters, digits, '-' and '_' pass: "Al" is
    // accepted, "A" and "A b" are not.
    return name.size() >= 2 && name.size() <= 19 && std::ranges::all_of(name, isAllowed);
}
