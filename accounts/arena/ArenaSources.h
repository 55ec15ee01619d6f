#pragma once

#include "common/db/ODBCStatement.h"

// The twelve characters of which every arena server holds a copy.

/// The variables are those of the transfer script.
struct ArenaPreset
{
    struct Character
    {
        const char* name;
        const char* variable;
    };

    const char* group;
    const char* account;
    const char* accountVariable;
    std::array<Character, 3> characters; ///< Offensive, defensive, evasive.
};

inline constexpr std::array<ArenaPreset, 4> ARENA_PRESETS{{
    {"B Gear",
     "Tamor_34122_B_Copy1",
     "@B_COPY_AUID",
     {{{"Tamor34122BAtt", "@B_ATT_CUID"}, {"Tamor34122BDef", "@B_DEF_CUID"}, {"Tamor34122BDod", "@B_DOD_CUID"}}}},
    {"M Gear",
     "Tamor_34122_M_Copy1",
     "@M_COPY_AUID",
     {{{"Tamor34122MAtt", "@M_ATT_CUID"}, {"Tamor34122MDef", "@M_DEF_CUID"}, {"Tamor34122MDod", "@M_DOD_CUID"}}}},
    {"I Gear",
     "Tamor_34122_I_Copy1",
     "@I_COPY_AUID",
     {{{"Tamor34122IAtt", "@I_ATT_CUID"}, {"Tamor34122IDef", "@I_DEF_CUID"}, {"Tamor34122IDod", "@I_DOD_CUID"}}}},
    {"A Gear",
     "Tamor_34122_A_Copy1",
     "@A_COPY_AUID",
     {{{"Tamor34122AAtt", "@A_ATT_CUID"}, {"Tamor34122ADef", "@A_DEF_CUID"}, {"Tamor34122ADod", "@A_DOD_CUID"}}}},
}};

// The numbers are signed, as their columns are: the script must give each back as it is stored.

struct SARENA_SOURCE_ITEM
{
    struct Enchant
    {
        std::int32_t CardCount = 0;
        std::int32_t EnchantItemNum = 0;
    };

    std::int64_t UniqueNumber = 0;
    std::int32_t ItemStorage = 0, Wear = 0, CurrentCount = 0, ItemWindowIndex = 0, ItemNum = 0;
    std::int32_t PrefixCodeNum = 0, SuffixCodeNum = 0;
    float CurrentEndurance = 0;
    std::vector<Enchant> Enchants;
};

struct SARENA_SOURCE_CHARACTER
{
    ArenaPreset::Character Preset{};
    std::uint32_t UniqueNumber = 0;
    std::int32_t UnitKind = 0;
    std::int32_t AttackPart = 0, DefensePart = 0, FuelPart = 0, SoulPart = 0, ShieldPart = 0, DodgePart = 0;
    std::int32_t Level = 0;
    double Experience = 0;
    std::int64_t BodyCondition = 0;
    std::int32_t Propensity = 0, Status = 0, HP = 0, DP = 0, SP = 0, EP = 0, BonusStat = 0, BonusStatPoint = 0;
    std::vector<std::int32_t> Skills;
    std::vector<SARENA_SOURCE_ITEM> Items;
};

struct SARENA_SOURCE_ACCOUNT
{
    ArenaPreset Preset;
    std::vector<SARENA_SOURCE_CHARACTER> Characters; ///< Those that loaded whole.
};

/// Loads the character that the record's preset names, with all that it owns. Gives what went wrong, or null.
[[nodiscard]] const char* DBLoadSourceCharacter(CODBCStatement& db, SARENA_SOURCE_CHARACTER& character);
